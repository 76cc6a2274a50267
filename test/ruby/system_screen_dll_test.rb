require_relative "test_helper"
require "etc"
OrvenTest.boot

# ORVEN::System, ORVEN::Screen and ORVEN::DLL. Monitors and network adapters are set by the tests that
# need the simulation; elsewhere those tests skip, and the others compare with what the system reports.
class SystemScreenDllTest < Minitest::Test
  SM_CXSCREEN = 0
  SM_CYSCREEN = 1
  SM_CXVIRTUALSCREEN = 78
  SM_CYVIRTUALSCREEN = 79
  SM_CMONITORS = 80
  ONE_MONITOR = [[0, 0, 1920, 1080]].freeze

  def needs_simulation
    skip "monitors and network adapters are set on the simulation only" unless TestHost.simulated?
  end

  def teardown
    return unless TestHost.simulated?

    TestHost.set_monitors(ONE_MONITOR)
    TestHost.set_adapters([])
  end

  def test_the_module_functions_and_their_arities
    { ORVEN::System => { get_windows_version: 0, get_metrics: 1, get_mac_addresses: 0 },
      ORVEN::Screen => { resolution: 0, virtual_resolution: 0 },
      ORVEN::DLL => { load_library: 1, free_library: 1 } }.each do |mod, arities|
      assert_equal arities.keys.sort, mod.singleton_methods.sort
      arities.each { |name, arity| assert_equal arity, mod.method(name).arity, "#{mod}.#{name}" }
    end
  end

  def test_windows_version
    version = ORVEN::System.get_windows_version
    assert_kind_of Float, version
    # The simulated process, like any without a manifest for newer systems, is told 6.2; on Windows the
    # interpreter's own uname asks the same function.
    major, minor = TestHost.simulated? ? [6, 2] : Etc.uname[:release].split(".").map(&:to_i)
    assert_equal major + minor * 0.1, version
  end

  def test_metrics_and_screen_sizes
    width, height = ORVEN::Screen.resolution
    assert_operator width, :>, 0
    assert_equal [ORVEN::System.get_metrics(SM_CXSCREEN), ORVEN::System.get_metrics(SM_CYSCREEN)], [width, height]
    assert_equal [ORVEN::System.get_metrics(SM_CXVIRTUALSCREEN), ORVEN::System.get_metrics(SM_CYVIRTUALSCREEN)],
                 ORVEN::Screen.virtual_resolution
    [-1, 100_000, 2**31 - 1].each { |index| assert_equal 0, ORVEN::System.get_metrics(index), index.to_s }
    assert_raises(RangeError) { ORVEN::System.get_metrics(2**31) }
    assert_raises(TypeError) { ORVEN::System.get_metrics("0") }
  end

  def test_screens_of_several_monitors_on_the_simulation
    needs_simulation
    TestHost.set_monitors([[0, 0, 1280, 1024], [1280, -200, 2560, 824], [-1600, 0, 0, 900]])
    assert_equal [1280, 1024], ORVEN::Screen.resolution
    assert_equal [4160, 1224], ORVEN::Screen.virtual_resolution
    assert_equal 3, ORVEN::System.get_metrics(SM_CMONITORS)
    assert_equal 1280, ORVEN::System.get_metrics(SM_CXSCREEN)
  end

  def test_mac_addresses_on_the_simulation
    needs_simulation
    assert_equal({}, ORVEN::System.get_mac_addresses, "no adapters")
    TestHost.set_adapters([["Ethernet", [0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E]], ["Wi-Fi", [0xFF] * 8],
                           ["Loopback", []], ["Tunnel", [0x0A]], ["Ethernet", [1, 2, 3, 4, 5, 6]]])
    addresses = ORVEN::System.get_mac_addresses
    assert_equal({ "Ethernet" => "01:02:03:04:05:06", "Wi-Fi" => "FF:FF:FF:FF:FF:FF:FF:FF", "Loopback" => "",
                   "Tunnel" => "0A" }, addresses)
    assert_equal %w[Ethernet Wi-Fi Loopback Tunnel], addresses.keys, "in the order of the adapters"
    assert((addresses.keys + addresses.values).all? { |text| text.encoding == Encoding::UTF_8 })
  end

  def test_mac_addresses_of_the_system
    ORVEN::System.get_mac_addresses.each do |description, address|
      assert_kind_of String, description
      assert_match(/\A(\h\h(:\h\h)*)?\z/, address)
      refute_match(/[a-f]/, address)
    end
  end

  def sample_library
    name = File::ALT_SEPARATOR ? "sample_library.dll" : "sample_library.so"
    path = $LOAD_PATH.map { |dir| File.join(File.expand_path(dir), name) }.find { |file| File.exist?(file) }
    assert path, "#{name} is built next to the extensions"
    File::ALT_SEPARATOR ? path.tr("/", File::ALT_SEPARATOR) : path
  end

  def test_loading_and_freeing_a_library_by_its_path
    path = sample_library
    handle = ORVEN::DLL.load_library(path)
    assert_kind_of Integer, handle
    assert_operator handle, :>, 0
    assert_equal handle, ORVEN::DLL.load_library(path), "loaded again: the same module"
    assert_equal true, ORVEN::DLL.free_library(handle)
    assert_equal true, ORVEN::DLL.free_library(handle)
    assert_equal false, ORVEN::DLL.free_library(handle), "freed as often as loaded: no longer loaded"
  end

  def test_loading_failures
    assert_nil ORVEN::DLL.load_library(File.join(File.dirname(sample_library), "no_such_library.dll"))
    assert_nil ORVEN::DLL.load_library("")
    assert_equal false, ORVEN::DLL.free_library(nil)
    assert_raises(TypeError) { ORVEN::DLL.load_library(5) }
    assert_raises(TypeError) { ORVEN::DLL.free_library("handle") }
  end
end
