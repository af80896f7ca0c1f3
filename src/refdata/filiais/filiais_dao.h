#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "refdata/filiais/filiais.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QVariant>
#include <QStringList>
#include <QVariantHash>
#include <memory>
#include <optional>

class TCustomConnection;
class TSQLQuery;

// Reads FILIAIS on the connection given (not owned). Absence is never an
// error: a branch that does not exist gives nothing. Database errors reach
// the caller unchanged. A branch comes with its city and state, read on the
// same connection; a read of several branches looks each city and state
// code up once, not once per branch.
class TFiliaisDao : public db::TDaoModelo<TFiliais> {
public:
    explicit TFiliaisDao(TCustomConnection* Conexao);
    ~TFiliaisDao() override;

    // The branch of that code, or nullptr.
    std::unique_ptr<TFiliais> Busca(const QString& CodEmpresa);
    // Every branch matching the condition (none: all), in the order given
    // (an ORDER BY text of the program's own; empty: by code); nullptr when
    // no branch qualifies.
    std::unique_ptr<TColFiliais> Lista(const TCondicaoSQL& Filtro = {}, const QString& Ordem = {});
    // The current row of an open query as a branch, with its city and state
    // looked up on this DAO's connection; nullptr when the query is empty.
    std::unique_ptr<TFiliais> MapeiaFilial(TSQLQuery& Query);
    // The branch's CNPJ; empty when the branch does not exist.
    void RetornaCnpj(const QString& CodEmpresa, QString& Cnpj);
    // The branch's state code; empty when the branch does not exist.
    void RetornaEstado(const QString& CodEmpresa, QString& Estado);
    // The branch's tax regime letter as stored; empty when the branch does
    // not exist.
    QString RetornaRegimeTributario(const QString& CodEmpresa);
    // The branch's series of service invoices, without its trailing blanks;
    // empty for a branch that does not exist.
    QString RetornaSerieServico(const QString& CodEmpresa);
    // Every branch's code and name as stored, in code order.
    QList<QPair<QString, QString>> CodigosENomes();
    // How many branches have that code (0 or 1).
    int ContaFilial(const QString& CodEmpresa);
    // The quote import's look-ups, each row by its column names in upper
    // case (an absent row reads empty).
    // CODEMPRESA, NOMEEMPRESA and ESTADO of every branch, by name.
    QList<QVariantHash> ListaComEstadoPorNome();
    // CODEMPRESA of the branch of that code.
    QVariantHash LinhaDoCodigo(const QString& CodEmpresa);

    // The codes of the active branches, by code.
    QStringList CodigosAtivos();
    // Whether the branch uses the checkout (UTILIZAMOVANTACHECKOUT 1).
    bool UtilizaCheckout(const QString& CodEmpresa);
    // CGC and RAZAOSOCIAL of the branch; left as given without a row.
    void CnpjRazaoSocial(const QString& CodEmpresa, QString& Cnpj, QString& RazaoSocial);

    // The columns named (the program's own names) of the branch as text, in
    // that order; empty texts when the branch does not exist.
    QStringList RetornaCampos(const QString& CodEmpresa, const QStringList& Colunas);

    // The ISS liability and tax incentive indicators of the branch (trimmed,
    // a NULL as empty); an empty list when the branch does not exist.
    QStringList RetornaIndicadoresISS(const QString& CodEmpresa);
    // What the DANFE preview shows of its issuer: column name -> text; empty
    // when the branch does not exist. Respectively its municipal
    // registration, as stored.
    QMap<QString, QString> RetornaDadosDanfe(const QString& CodEmpresa);
    QString RetornaInscricaoMunicipal(const QString& CodEmpresa);

    // The lowest and the highest branch code, the branch's state and the
    // branch its stock movements go to (first value: an invalid QVariant
    // when no row came back, a null one for a NULL), prepared once for the
    // DAO's life.
    QVariant MenorCodigo();
    QVariant MaiorCodigo();
    QVariant EstadoDaFilial(const QString& CodEmpresa);
    QVariant EmpresaMvGeral(const QString& CodEmpresa);

    // What the issuing form reads of its branch (first value: an invalid
    // QVariant when there is no such branch).


    // Puts into Query (not opened) the selection of LANCINICIO and LANCFIM
    // of the branch :CodEmpresa, for the accounting routine that binds and
    // opens it.
    void PreparaPeriodoLancamentos(TSQLQuery& Query);

    // RAZAOSOCIAL of the branch.
    QVariant RazaoSocialDaFilial(const QString& CodEmpresa);

    // Opens Query (text replaced) on INSCEST of the branch.
    void AbreInscricaoEstadual(TSQLQuery& Query, const QString& CodEmpresa);

    // --- the several-orders billing ----------------------------------------
    // GERARETENCAOISS of the branch; none when the branch does not exist.
    std::optional<int> GeraRetencaoISS(const QString& CodEmpresa);

private:
    class Referencias;
    std::unique_ptr<TFiliais> mapear(const db::TLeitorModelo& Leitor, Referencias& Ref);
    QString coluna(const QString& Coluna, const QString& CodEmpresa);
};
