#pragma once

class TChecagensCamposCliente;
class TChecagensEnderecoCliente;
class TChecagensFiscaisCliente;
class TChecagensGeraisCliente;
class TChecagensProdutorRural;
class TChecagensRelacionadosCliente;

// The whole-record check of the customer register before a save: every
// field check in its fixed order, the first that fails ending it. Each check
// has already told the user, brought its tab forward and focused its field.
// Works on the screen's check objects (not owned).
class TValidacaoCadClie {
public:
    TValidacaoCadClie(TChecagensCamposCliente& Campos, TChecagensGeraisCliente& Gerais,
                      TChecagensRelacionadosCliente& Relacionados, TChecagensEnderecoCliente& Endereco,
                      TChecagensFiscaisCliente& Fiscais, TChecagensProdutorRural& Produtor);

    // True when every check passes; the regime detail, the last one, gives
    // the answer once all the others have passed.
    bool FValidaDados();

private:
    TChecagensCamposCliente& campos_;
    TChecagensGeraisCliente& gerais_;
    TChecagensRelacionadosCliente& relacionados_;
    TChecagensEnderecoCliente& endereco_;
    TChecagensFiscaisCliente& fiscais_;
    TChecagensProdutorRural& produtor_;
};
