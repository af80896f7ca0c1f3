#pragma once

#include <QString>

class IVisaoCadClie;
class TSQLConnection;
struct TEstadoCadClie;

// The checks of the customer register's four addresses (main, billing,
// delivery, NF-e), run by the save's chain and by the address fields' exits.
// Every check answers true when the field is acceptable (or does not apply);
// on false it has shown its message, brought the field's tab forward and put
// the focus on the field. A check may rewrite its field first (a normalised
// text, a city code padded with zeros). Database errors reach the caller,
// except in FValidaCep, which raises its own text.
class TChecagensEnderecoCliente {
public:
    // Kinds of FVerificaCidadeSemCodMunicipio's code.
    enum TipoCodigoCidade { CodigoCidade = 0, CodigoFornecedor = 1, CodigoTransportadora = 2 };

    TChecagensEnderecoCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, TSQLConnection* Conexao);

    // The screen's switches, worked out when the form is created: NF-e or
    // NFS-e in use, REDF in use, and PARATLM.BloqueiaCepNaoCadastrado "S"
    // (only CEPs of the local table are accepted for the main address).
    void SetUtilizaNFeNFSe(bool Sim) { utilizaNFeNFSe_ = Sim; }
    void SetUtilizaREDF(bool Sim) { utilizaREDF_ = Sim; }
    void SetBloqueiaCepNaoCadastrado(bool Sim) { bloqueiaCepNaoCadastrado_ = Sim; }

    // Main CEP: blank, incomplete, or (when only registered CEPs are
    // accepted) missing from the CEP table.
    bool FValidaCep();
    // Main district: blank (the check goes on to the file characters, the
    // result stays false), file characters, then normalised.
    bool FValidaBairro();
    // A house number (edtNumero, NumeroNfe, edtNumeroCob, edtNumeroEnt):
    // blank, over 5 characters and, with NF-e, NFS-e or REDF in use, no
    // digit at all unless it is "SN" ("12A" passes, "S/N" does not).
    bool FValidaNumero(const QString& Edit);
    // A city-code edit (CodCidade, CodCidadeCob, CodCidadeEnt,
    // edtCodCidadeNfe) naming a city without its municipality code.
    bool FValidaCidadeCodMunicipio(const QString& Edit);
    // Whether the city, the supplier's city or the carrier's city of that
    // code lacks its municipality code; never for a foreign customer ("EX").
    bool FVerificaCidadeSemCodMunicipio(const QString& Codigo, TipoCodigoCidade Tipo);

    bool FValidaEnderecoNfe();
    bool FValidaComplementoNfe();
    bool FValidaBairroNfe();
    bool FValidaEstadoCidadeNfe();
    bool FValidaEstadoNfe();
    bool FValidaCidadeNfe();
    bool FValidaCepNumeroNfe();
    bool FValidaEnderecoCob();
    bool FValidaEnderecoEnt();
    bool FValidaBairroCob();
    bool FValidaBairroEnt();
    // Normalise the main or delivery complement; always true.
    bool FNormalizaComplemento();
    bool FNormalizaComplementoEnt();

private:
    bool falha(const QString& Aba, const QString& Controle);
    bool enderecoUnico() const;
    bool normaliza(const QString& Controle);
    // The fields of the billing or delivery address.
    struct TGrupoEndereco {
        QString Endereco, Bairro, Estado, Numero, Cep;
    };
    bool validaEnderecoGrupo(const TGrupoEndereco& Grupo, const QString& Mensagem);

    IVisaoCadClie& visao_;
    TEstadoCadClie& estado_;
    TSQLConnection* conexao_;
    bool utilizaNFeNFSe_ = false;
    bool utilizaREDF_ = false;
    bool bloqueiaCepNaoCadastrado_ = false;
};
