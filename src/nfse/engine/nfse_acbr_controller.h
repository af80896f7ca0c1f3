#pragma once

class TSQLConnection;

// The service-invoice controller of the component path, as far as other
// folders use it today: which city hall serves the logged branch.
class TNFSEACBRController {
public:
    // Conexao: the attachment the settings are read on (not owned).
    explicit TNFSEACBRController(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // PARANFSE.PREFEITURA of the logged branch; 0 when it has no row. A
    // failure is raised again as its message, a line break and its class.
    int RetornaPrefeitura() const;

private:
    TSQLConnection* conexao_;
};
