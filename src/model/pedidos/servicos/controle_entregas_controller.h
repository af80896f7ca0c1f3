#pragma once

#include "core/db/condicao_sql.h"

#include <QString>
#include <memory>
#include <vector>

class TColEntregai;
class TEntregac;
class TTroca_cab;
class TSQLConnection;
class TVendaNF;

// One line per origin document and product of an exchange or a sale
// return: how much comes back against how much the origin document sold,
// and the pending delivery items of that product, which the exchange takes
// over without asking when AbateAutomatico is set. The delivery items are
// the delivery header's; the line only points at them.
class TDadosTrocaControleEntrega {
public:
    TDadosTrocaControleEntrega();
    ~TDadosTrocaControleEntrega();

    QString Documento;
    QString Codempresaorigem;
    QString Tipodoctoorigem;
    QString Coddoctoorigem;
    QString Codprod;
    int Identregac = 0;
    std::shared_ptr<TColEntregai> ItensEntrega;
    double Quantidade = 0;
    double QuantidadeOriginal = 0;
    bool AbateAutomatico = false;

    // The quantity of the delivery items; 0 without items.
    double QuantidadeEntrega() const;
};

// The lines, owned by the list.
class TColDadosTrocaControleEntrega {
public:
    int Count() const { return static_cast<int>(linhas_.size()); }
    TDadosTrocaControleEntrega* GetItem(int Indice) const { return linhas_.at(static_cast<size_t>(Indice)).get(); }
    int Add(std::unique_ptr<TDadosTrocaControleEntrega> Linha)
    {
        linhas_.push_back(std::move(Linha));
        return Count() - 1;
    }

private:
    std::vector<std::unique_ptr<TDadosTrocaControleEntrega>> linhas_;
};

// Exchanges and sale returns meet the delivery control here: the open
// delivery of each origin document, the lines of what comes back per
// product, the delivery items an exchange took over and gives back. On the
// shared connection, in the caller's transaction, except MarcaEntregaEmUso,
// which keeps its mark at once (in the caller's transaction when one runs).
class TControleEntregasController {
public:
    TControleEntregasController() = delete;

    static std::unique_ptr<TEntregac> RetornaEntrega(const QString& Codempresa, const QString& Tipo,
                                                     const QString& Documento, const TCondicaoSQL& FiltroItens);
    static std::unique_ptr<TEntregac> RetornaEntregaDocumento(const QString& Codempresa, const QString& Documento,
                                                              const QString& Tipo);
    static bool ExisteEntregaAberta(const QString& Codempresa, const QString& Tipo, const QString& Documento);
    static bool ExisteEntregaRealizada(const QString& Codempresa, const QString& Documento, const QString& Tipo);
    // Loads the open delivery of each item's origin document (with
    // IncluiItensDaTroca also the items this exchange already took).
    static void CarregaEntregasTroca(TTroca_cab* Troca, bool IncluiItensDaTroca);
    // The lines of the exchange; nothing when some item has no delivery
    // loaded.
    static std::unique_ptr<TColDadosTrocaControleEntrega> MontaDadosTroca(const TTroca_cab* Troca);
    // The lines of a return invoice, by the origin its header names, or by
    // each returned row's own origin.
    static std::unique_ptr<TColDadosTrocaControleEntrega> MontaDadosDevolucao(const TVendaNF* VendaNF);
    static std::unique_ptr<TColDadosTrocaControleEntrega> MontaDadosDevolucaoItens(const TVendaNF* VendaNF);
    // The order type of an origin document kind ("NF" 51, "CF" 56, "PD" 55
    // ...); an all-digit text as it is; empty for any other.
    static QString ConverteTipoDocumentoOrigem(const QString& TipoDocto);
    // Each item updated when its IDENTREGAI exists for its branch, else
    // inserted; on Conexao (in its transaction) when given, else on the
    // shared connection.
    static bool GravaItensEntrega(const TColEntregai& Itens, TSQLConnection* Conexao = nullptr);
    // Deletes the items the exchange took over (status 13); with
    // RecriaItens each first comes back as a new pending item. On Conexao
    // (in its transaction) when given, else on the shared connection.
    static bool EstornaItensTroca(const QString& Codempresa, const QString& Idtroca, bool RecriaItens,
                                  TSQLConnection* Conexao = nullptr);
    static bool TrocaPossuiItemDevolvido(const TTroca_cab* Troca);
    static bool ExisteItemTrocaDevolvido(const QString& Codempresa, const QString& Idtroca,
                                         TSQLConnection* Conexao = nullptr);
    // Marks the delivery header as in use by the logged user (EmUso) or
    // frees it. A header another user holds is not taken over: marking it
    // raises "A entrega <id> está em uso pelo usuário <name>.".
    static bool MarcaEntregaEmUso(const QString& Codempresa, int Identregac, bool EmUso);
    static QString RetornaCodloteItemEntrega(int Identregai);
    static QString RetornaDescricaoStatus(const QString& Status);
    static QString RetornaCorStatus(const QString& Status);
    static int RetornaNovoIdEntregai();
};
