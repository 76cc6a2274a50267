# Shared by the dialogs tests: the windows a test opens in the host are closed after it, and what it hid
# is shown again, so that the hidden sets start empty for the next test of the process.
module DialogsHelper
  S = ORVEN::Sketchup
  W = ORVEN::Window

  def setup
    @windows = TestHost.windows
    @opened = []
  end

  def teardown
    S.show_dialogs(true)
    S.show_toolbars(true)
    @opened.each { |h| TestHost.destroy_window(h) if W.is_valid?(h) }
  end

  # Keeps the handles to close after the test; the one handle, or all of them.
  def opened(*handles)
    @opened.concat(handles)
    handles.size == 1 ? handles.first : handles
  end

  def visible?(*handles)
    handles.map { |h| W.is_visible?(h) }
  end
end
