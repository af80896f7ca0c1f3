#pragma once

// What every topic of the tax-profile register reads: the mode, the user's
// level on the window, the configuration's two switches and the failure
// marks of the save path.
struct TEstadoPerfilImposto {
    // The profile's mode.
    enum Modo : int {
        Ocioso = 0,
        Inclusao = 1,
        Alteracao = 2,
        Exclusao = 3,
        Consulta = 4,
        Listagem = 5,
        Pesquisa = 6,
        Anterior = 8,
        Proximo = 9,
        Configurar = 10,
    };
    int Modo = Ocioso;
    // 0 none, 1 consult, 2 change, 3 delete and configure.
    int Nivel = 0;
    // Specific taxations by fiscal classification and by market segment.
    bool UsaClassificacao = false;
    bool UsaSegmento = false;
    bool FalhaCabecalho = false;
    bool FalhaTributacao = false;
    // The listing is being printed: Esc does not abort it.
    bool Listando = false;

    bool UsaEspecificas() const { return UsaClassificacao || UsaSegmento; }
};
