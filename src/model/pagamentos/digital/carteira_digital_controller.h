#pragma once

// The wallet questions the screens ask without a DAO of their own, answered
// on the business layer's shared connection with a DAO made for the call.
// Created on first use and kept for the run; holds no data.
class TCarteiraDigitalController {
public:
    static TCarteiraDigitalController* get();
    static void destruirInstancia();

    // Whether the wallet kind is served by the NorvaBank library. A failure
    // is raised again as a carriage return, its text, a carriage return and
    // its class name.
    bool UsaZevirArid(int IdCarteira);

private:
    TCarteiraDigitalController() = default;
};
