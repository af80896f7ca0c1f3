#pragma once

#include "core/db/dao_tabela.h"
#include "core/db/erro_banco.h"
#include "model/fiscal/notas/numeracao/numeracao_nf.h"
#include "model/impostos/ressarcimento/nfsaidcressarcimentost.h"

#include <QString>
#include <QVariant>

#include <QVariant>
#include <memory>
#include <optional>

// The tables that number outgoing invoices, and two records that hang off
// an issued invoice (the ISS-base deduction and the ICMS-ST refund). No DAO
// here starts or ends a transaction; readers answer nullptr when no row
// matches. The database numbers SERIESNFMAQUINA and NUMERACAOSERIENFE rows
// itself: an Id written is never kept, nor read back.

class TSeriesnfmaquinaDao : public db::TDaoModelo<TSeriesnfmaquina> {
public:
    explicit TSeriesnfmaquinaDao(TCustomConnection* Conexao);

    std::unique_ptr<TColSeriesnfmaquina> Listar(const TCondicaoSQL& Filtro = {});
    // The workstation's row: the name compared exactly once trimmed, the
    // disk serial without regard to case.
    std::unique_ptr<TSeriesnfmaquina> Busca(const QString& Codempresa, const QString& Nomemaquina,
                                            const QString& SerialHD);
    bool Inserir(const TSeriesnfmaquina& Linha);
    bool Atualizar(const TSeriesnfmaquina& Linha);
};

class TNumeracaoserienfeDao : public db::TDaoModelo<TNumeracaoserienfe> {
public:
    explicit TNumeracaoserienfeDao(TCustomConnection* Conexao);

    std::unique_ptr<TNumeracaoserienfe> Busca(const QString& Codempresa, const QString& Serie);
    std::unique_ptr<TNumeracaoserienfe> BuscaPorFilial(const QString& Codempresa);
    bool Inserir(const TNumeracaoserienfe& Linha);
    bool Atualizar(const TNumeracaoserienfe& Linha);
    // Whether any series of the branch carries that electronic series.
    bool ExisteSerieEletronica(const QString& SerieEletronica, const QString& Codempresa);

    // A cancelled invoice's number given back: the series' counter moves one
    // down only while it still stands at that number (a later number was
    // not issued); the rows changed.
    int DevolveNumero(const QString& Codempresa, const QString& Serie, int Numero);
};

class TNumernfDao : public db::TDaoModelo<TNumernf> {
    // Runs a write of the branch's row. The transaction reads committed rows,
    // but a statement that waited for another station's lock on the row
    // fails with an update conflict once that station commits; run again, it
    // sees the committed row and moves the counter on from there. A few
    // attempts, for stations that keep taking the row in turn; the last
    // conflict is raised.
    template <typename F>
    static auto RepeteAposConflito(F&& Escrita) -> decltype(Escrita());

public:
    explicit TNumernfDao(TCustomConnection* Conexao);
    std::unique_ptr<TNumernf> Busca(const QString& Codempresa);

    // The branch's invoice counters as the issuing form draws and gives back
    // its numbers. Each counter is one column of the branch's row.
    enum class Contador { Nota, NotaD, Servico };  // NUMNF, NUMNFD, NUMNFA
    // Locks the branch's row until the caller's transaction ends (an update
    // that changes nothing); the rows changed. This and AvancaContador wait
    // while another station holds the row and, once it committed, go on
    // from the row it left (see RepeteAposConflito).
    int TravaFilial(const QString& Codempresa);
    // Moves the counter on by one (NULL as 0); the rows changed.
    int AvancaContador(Contador Qual, const QString& Codempresa);
    // The counter's value (first value: an invalid QVariant without a row).
    QVariant ValorContador(Contador Qual, const QString& Codempresa);
    // How many rows the branch has (0 or 1).
    int ContaFilial(const QString& Codempresa);
    // The branch's first row, every counter at 1; a second one raises the
    // key's error.
    void InsereFilial(const QString& Codempresa);

    // The Série D counter (NUMNFD) moves to the number typed; the rows
    // changed (0: the branch has no row).
    int GravaContadorSerieD(const QString& Codempresa, int NumNfD);
    // The branch's row with only the Série D counter at the number typed
    // (the others at 0).
    void InsereFilialSerieD(const QString& Codempresa, int NumNfD);

    // The service counter (NUMNFA) gives the number back (moves one down),
    // only while it still holds that number.
    void DevolveContadorServico(const QString& Codempresa, int Numero);

    // --- the several-orders billing ----------------------------------------
    // The next value of the G_NUMNF generator.
    qint64 ProximoGeradorNumNF();
    // The branch's counter moved on and read back in one statement; a null
    // value when the branch has no row (an invalid one when none came back).
    // Waits for another station's run as TravaFilial does.
    QVariant AvancaNumNF(const QString& Codempresa);
    // The next value of the branch's service invoice generator
    // (GEN_NUMERONFSE + the branch's code, which the caller has checked is
    // one a generator can be named after).
    qint64 ProximoNumeroNFSe(const QString& Codempresa);
    // The numbering settings' writes and generators (TConfiguracaoNFController);
    // failures pass unchanged. The branch's row with the next invoice
    // number (and the series D one, when given): updated when Existe, else
    // inserted.
    void GravaNumeracao(const QString& Codempresa, bool Existe, int NumNF, std::optional<int> NumNFD);
    // Sets the generator to Valor.
    void DefineGerador(const QString& Nome, qint64 Valor);
    // The invoice number generator (G_NUMNF) as it stands.
    int ValorGeradorNumNF();

    // --- the billing parameters -------------------------------------------
    // The branch's row as the billing parameters store it: an existing row
    // takes NUMNF, NUMNFA (when Servico is given) and NUMNFD (when given); a
    // new one is inserted with NUMNF and NUMNFD (when given) only.
    void GravaNumerosParametros(const QString& Codempresa, bool Existe, int NumNF, std::optional<int> Servico,
                                std::optional<int> NumNFD);

};

template <typename F>
auto TNumernfDao::RepeteAposConflito(F&& Escrita) -> decltype(Escrita())
{
    constexpr int kTentativas = 5;
    for (int tentativa = 1;; ++tentativa) {
        try {
            return Escrita();
        } catch (const db::EDatabaseError& e) {
            if (!e.TemGds(db::gds::update_conflict) || tentativa == kTentativas)
                throw;
        }
    }
}

class TNfsaidcdeducaobaseissDAO : public db::TDaoModelo<TNfsaidcdeducaobaseiss> {
public:
    explicit TNfsaidcdeducaobaseissDAO(TCustomConnection* Conexao);
    std::unique_ptr<TColNfsaidcdeducaobaseiss> RetornaLista(const TCondicaoSQL& Filtro = {});
    bool Inserir(const TNfsaidcdeducaobaseiss& Registro);
    // Whether a service invoice of the branch already names that goods
    // invoice (number and series) as the remittance its deduction refers to.
    bool RemessaReferenciada(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

public:
    // Deletes the invoice's rows (the billing cancellation).
    void ExcluiDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
};

// The ICMS-ST refund header rows, each read with its items.
class TNfsaidcressarcimentostDao : public db::TDaoModelo<TNfsaidcressarcimentost> {
public:
    explicit TNfsaidcressarcimentostDao(TCustomConnection* Conexao);
    std::unique_ptr<TColNfsaidcressarcimentost> RetornaLista(const TCondicaoSQL& Filtro = {});
    std::unique_ptr<TNfsaidcressarcimentost> Retorna(const QString& CodEmpresa, const QString& NumNF,
                                                     const QString& Serie);
    // The header alone; its items are written by their own DAO.
    bool Inserir(const TNfsaidcressarcimentost& Registro);

private:
    void carregaItens(TNfsaidcressarcimentost& Registro);

public:
    // Deletes the invoice's rows (the billing cancellation).
    void ExcluiDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
};
