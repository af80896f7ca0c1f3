#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/notas/transpnf.h"

#include <QString>
#include <memory>

// The recipient complements (COMPLNF) and transports (TRANSPNF) of invoices.
// Statements run in the caller's transaction; readers answer nullptr when
// there is no row.
class TComplnfDao : public db::TDaoModelo<TComplnf> {
public:
    explicit TComplnfDao(TCustomConnection* Conexao);

    std::unique_ptr<TComplnf> RetornarComplnf(const QString& CodEmpresa, const QString& Serie, const QString& NumNF);
    // Whether the invoice has its row, read without its columns.
    bool ExisteComplnf(const QString& CodEmpresa, const QString& Serie, const QString& NumNF);
    bool Inserir(const TComplnf& Complnf);
    // Found by branch and number alone: the series is written like the rest.
    bool Atualizar(const TComplnf& Complnf);

    // Deletes the rows of that branch, number and series (those of the same
    // number in another series stay).
    void ExcluiComplementosDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);


    // Opens Query (text replaced) on every column of the invoice's complement.
    void AbreComplemento(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // The unsigned XML of the invoice in its complement.
    void GravaXmlNaoAssinado(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                             const QString& Xml);


    // --- the several-orders billing ----------------------------------------
    // The walk-in customer's data an invoice of several orders was issued
    // with (no order of its own; CLIENTEAVULSO "S").
    struct TClienteAvulso {
        QString Nome;
        QString Endereco;
        QString Bairro;
        QString CodCidade;
        QString Estado;
        QString Fone;
        QString Cep;
        QString CgcCpf;
        QString InscEst;
        QString Numero;
        QString Complemento;
    };
    void InsereClienteAvulso(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                             const TClienteAvulso& Cliente);
    // The name and e-mail (trimmed) of every row of the invoice (values
    // bound as given).
    QList<QPair<QString, QString>> RetornaEmails(const QString& CodEmpresa, const QString& NumNF,
                                                 const QString& Serie);

    // The invoice's e-mail taken again from its customer, where it differs.
    void AtualizaEmailDoCliente(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
};

class TTranspnfDao : public db::TDaoModelo<TTranspnf> {
public:
    explicit TTranspnfDao(TCustomConnection* Conexao);

    std::unique_ptr<TTranspnf> RetornarTranspnf(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    bool Inserir(const TTranspnf& Transpnf);
    // Found by branch, number and series.
    bool Atualizar(const TTranspnf& Transpnf);
    // Inserted, or updated when the invoice has its row already: one
    // statement matched by branch, number and series.
    void Gravar(const TTranspnf& Transpnf);

    // Opens Query (text replaced) on every column of the invoice's carrier row.
    void AbreTransporte(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // The carrier data of an invoice as the issuing form writes them.
    struct TTransporteNota {
        QString CodTransp, Especie, MarcaVolume, NumeracaoVolume, NumeroLacre, Placa, UfPlaca, Rntc;
        double QtdVolumes = 0, PesoBruto = 0, PesoLiq = 0;
    };
    // Deletes the invoice's carrier rows.
    void ExcluiDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The invoice's carrier row.
    void InsereTransporte(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                          const TTransporteNota& Transporte);
};
