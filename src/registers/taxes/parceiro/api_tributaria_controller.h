#pragma once

#include "registers/taxes/parceiro/json_retorno_parceiro.h"

#include <QString>
#include <QStringList>
#include <memory>

class TColPerfilimposto_filial;
class TImposto;
class TJSONDestinatario;
class TLogArquivo;
class TSQLConnection;

// What a partner query found; Imposto belongs to the caller once returned.
struct TConsultaPerfilImpostoRetorno {
    bool Sucesso = false;  // a profile was imported or linked
    QString CodCEST;       // query-only mode: the CEST code found
    QString CodClasFis;    // query-only mode: the classification of the NCM found
    QString CodNatReceita;
    QString Mensagem;
    int IdPerfilImposto = 0;
    std::unique_ptr<TImposto> Imposto;

    TConsultaPerfilImpostoRetorno();
    ~TConsultaPerfilImpostoRetorno();
    TConsultaPerfilImpostoRetorno(TConsultaPerfilImpostoRetorno&&) noexcept;
    TConsultaPerfilImpostoRetorno& operator=(TConsultaPerfilImpostoRetorno&&) noexcept;

    void Limpar();
};

// Asks the tax-data partner how products are taxed for one operation type
// and recipient, and turns the answer into the system's tax data: the tax
// profile found or created (with its branches, operation, taxation and
// per-state rows), the products' links to it, their classification, CEST
// and revenue nature, and notes for the products the partner did not
// answer. In query-only mode (the product register) the products and their
// links are left as they are and the codes found are handed back instead.
//
// A query writes in one transaction on the controller's connection: a
// failure anywhere leaves nothing of it (inside a caller's running
// transaction its rows go with the caller's run). Main thread only.
class TAPITributariaController {
public:
    // The shared instance, on the connection given or TConexao's main one;
    // the result is cleared.
    static TAPITributariaController* get(TSQLConnection* Conexao = nullptr);
    static void destruirInstancia();

    TAPITributariaController(const TAPITributariaController&) = delete;
    TAPITributariaController& operator=(const TAPITributariaController&) = delete;
    ~TAPITributariaController();

    static const char* NomeClasse() { return "TAPITributariaController"; }

    // The query and, unless ApenasConsulta, the import. Referencias and
    // Descricoes, when not empty, stand beside CodProds position by
    // position. Refusals and failures end with Retorno.Sucesso false (and
    // Mensagem for the refusals); nothing is raised.
    void PConsultaPerfilImposto(const TJSONDestinatario& Destinatario,
                                const QStringList& CodProds,
                                const QString& CodOper,
                                bool Entrada,
                                const QStringList& Referencias,
                                const QStringList& Descricoes,
                                bool ApenasConsulta,
                                bool RetornarImposto,
                                TConsultaPerfilImpostoRetorno& Retorno);

    // The reference sent for the code, or the product's own.
    QString PRetornaReferencia(const QString& CodProd);
    // The product code of a reference, also when the partner answers it with
    // extra leading zeros; empty when none is found.
    QString PRetornaCodProd(const QString& Referencia);
    // The active branches of the login with the logged branch's state,
    // regime and sub-limit flag; for a profile (Id > 0) those it still lacks,
    // each carrying the profile's key.
    std::unique_ptr<TColPerfilimposto_filial> FRetornaFiliaisPerfil(int IdPerfil = 0);
    // The profile whose per-state CST and CSOSN agree with the answer's
    // (normalised in place): its key, 0 when there is none to compare with,
    // -1 when the product's own profile disagrees. Each candidate is tried
    // once; outside query-only mode a disagreeing one loses the product's
    // link.
    int FRetornaPerfilCompativel(const QString& CodProd, TJSONColTributacoesUF& TributacoesUF);

private:
    TAPITributariaController();

    bool FImportaPerfis(TJSONRetorno& Resposta);
    bool FMontaImposto(const TJSONRetorno& Resposta);
    void PAtualizaNCM(const QString& Ncm, const QString& CodProd);
    void PAtualizaCEST(const QString& Cest, const QString& Descricao, const QString& CodProd);
    void PAtualizaNatReceita(const QString& Nri, const QString& CodProd);
    void PRemoveAlteracoes(const QString& Chave, const QString& Tipo, bool PorCodigo);
    void PRegistraSemRetorno(const TJSONRetorno& Resposta, const QString& Motivo, const QString& Mensagem);

    TSQLConnection* conexao_ = nullptr;
    std::unique_ptr<TLogArquivo> log_;
    QString codOper_;
    bool apenasConsulta_ = false;
    bool entrada_ = false;
    QStringList codigos_;
    QStringList referencias_;
    TConsultaPerfilImpostoRetorno retorno_;
};
