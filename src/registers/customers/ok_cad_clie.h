#pragma once

class IVisaoCadClie;
class TChecagensCamposCliente;
class TChecagensEnderecoCliente;
class TChecagensFiscaisCliente;
class TEnderecosCliente;
class TGravacaoCliente;
class TRegistroCliente;
class TValidacaoCadClie;
struct TEstadoCadClie;

// What the OK asks of the window itself.
class IPortaOkCadClie {
public:
    virtual ~IPortaOkCadClie() = default;
    // Every free edit trimmed, its runs of blanks made one.
    virtual void PNormalizaEspacosEdits() = 0;
    // The save told the window's call origin and search mark.
    virtual void SincronizarOrigem() = 0;
};

// The customer register's OK, in its order: the edits normalised, the
// single address copied to the NF-e one, the whole record checked, the
// address confirmations and checks, the record copied and saved by mode.
class TOkCadClie {
public:
    struct TTopicos {
        TValidacaoCadClie& Validacao;
        TGravacaoCliente& Gravacao;
        TRegistroCliente& Registro;
        TEnderecosCliente& Enderecos;
        TChecagensEnderecoCliente& Endereco;
        TChecagensFiscaisCliente& Fiscais;
        TChecagensCamposCliente& Campos;
    };
    TOkCadClie(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaOkCadClie& Porta, TTopicos Topicos);

    // True when the save (or the mode's step) ran; false when a check
    // stopped it.
    bool BtOkClick();
    // The address confirmations of an alteration, the copies of the main
    // address, the pre-sale operation types of the delivery state, then the
    // billing, delivery and NF-e address checks; false at the first
    // refusal.
    bool FConfirmaEnderecos();

private:
    IVisaoCadClie& visao_;
    TEstadoCadClie& estado_;
    IPortaOkCadClie& porta_;
    TTopicos t_;
};
