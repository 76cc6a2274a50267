# frozen_string_literal: true

module ORVEN
  # Facts about the system: the Windows version, system metrics and the network adapters' hardware
  # addresses.
  module System
    # The Windows version, as a Float: major plus minor / 10.
    #
    # Windows answers what the host's executable declares it was made for: a program without a
    # declaration for newer systems is told 6.2 (Windows 8) on Windows 8.1, 10 and 11.
    #
    # @return [Float] 6.1 for Windows 7, 6.2 for Windows 8 (and later, as said), 10.0 for Windows 10
    #   and 11 when the host declares them.
    # @example
    #   ORVEN::System.get_windows_version # => Float
    def self.get_windows_version; end

    # One of Windows' system metrics (`GetSystemMetrics`): sizes of screen parts, counts, settings.
    #
    # @param index [Integer] the metric's number, 32-bit: 0 the primary screen's width, 1 its height,
    #   78 and 79 the virtual screen's width and height, 80 the number of monitors, ...
    # @return [Integer] the metric; 0 for a number Windows does not define.
    # @raise [TypeError] for an index that is no number.
    # @raise [RangeError] for an index beyond 32 bits.
    # @example
    #   ORVEN::System.get_metrics(0) == ORVEN::Screen.resolution[0] # => true
    #   ORVEN::System.get_metrics(100_000)                          # => 0
    def self.get_metrics(index); end

    # The hardware (MAC) address of every network adapter, by the adapter's description.
    #
    # Addresses are written as two upper-case hexadecimal digits per byte joined by ":"; an adapter
    # without address gives "". Two adapters with the same description keep the later one's address.
    # The descriptions are the system's text as it is, in the system's code page, marked UTF-8.
    #
    # @return [Hash{String => String}] in the order of the adapters; `{}` when there are none or
    #   Windows cannot tell.
    # @example
    #   TestHost.set_adapters([["Ethernet", [0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E]]]) # the machine's adapter
    #   ORVEN::System.get_mac_addresses # => {"Ethernet"=>"00:1A:2B:3C:4D:5E"}
    #   TestHost.set_adapters([])
    def self.get_mac_addresses; end
  end
end
