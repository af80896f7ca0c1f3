/*
 * Reads and writes invoice headers in the NFSAIDC table, keyed by company, number and series.
 * Model-based methods load TNfsaidc objects, and completa then attaches branch, client,
 * salesperson and, on request, the items; the other methods run direct SQL for a few columns or
 * one update. Two differences matter when choosing a method: the form in which the series is bound
 * (as given, converted, or both) and the treatment of CANCELADO (ignored, tested with <> 'S', or
 * required to be 'N'). No method opens or commits a transaction in its own code.
 */
#include "model/fiscal/notas/nfsaidc_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <QStringList>
#include "core/db/field.h"

namespace {

// Class name handed to pedidos::FalhaDeEscrita together with the attempted action when a write
// throws.
const char* const kDaoNfsaidc = "TNfsaidcDao";

// Turns a series as typed into the stored form, "1" into "01". Methods that skip this bind the
// series exactly as received, so their callers must already hold the stored form.
QString serieGravadaNota(const QString& Serie)
{
    return TFuncoes::ConverterSerieNF(Serie, true);
}

// The CODOPER of the query's first row; none without a row.
std::optional<QString> operacaoLida(TCustomConnection* Conexao, const QString& Sql, const db::ValoresSql& Valores)
{
    const QVariant operacao = db::PrimeiroValor(Conexao, Sql, Valores);
    // An invalid QVariant means there was no row, which is kept apart from a row with an empty
    // CODOPER. RetornaCodOper relies on that difference to fill Existe.
    if (!operacao.isValid())
        return std::nullopt;
    return db::comoTexto(operacao);
}

// Runs the query just to learn whether it has a row. Eof is read before Close because the cursor
// position is gone afterwards, and closing leaves the query ready for its next use.
bool temLinha(TSQLQuery& Query)
{
    Query.Open();
    const bool tem = !Query.Eof();
    Query.Close();
    return tem;
}

}  // namespace

// The base class receives the table name and its three key columns. The related DAOs are built on
// the same connection, so their reads see the same database session as the header queries.
TNfsaidcDao::TNfsaidcDao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NFSAIDC"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNF"), QStringLiteral("SERIE")}),
      conexao_(Conexao),
      filiais_(std::make_unique<TFiliaisDao>(Conexao)),
      clientes_(std::make_unique<TClienteDao>(Conexao)),
      vendedores_(std::make_unique<TVendedorDaoImpl>(Conexao)),
      itens_(std::make_unique<TNfsaidiDao>(Conexao))
{
}

// Defined here, where the DAO headers are included, because std::unique_ptr needs the complete
// type in order to delete what it owns.
TNfsaidcDao::~TNfsaidcDao() = default;

// Builds the key parameters under the fixed names CODEMPRESA, NUMNF and SERIE, so the SQL used
// with it must spell its parameters that way. The arguments are all strings in the order company,
// number, series: swapping two of them compiles and simply finds nothing. The series is not
// converted.
db::ValoresSql TNfsaidcDao::chaveNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMNF"), NumNf}, {QStringLiteral("SERIE"), Serie}};
}

// Reuses one query object for a new statement and leaves it open on the result, so reading and
// closing are up to the caller.
void TNfsaidcDao::reabre(TSQLQuery& Query, const QString& Sql, const db::ValoresSql& Valores)
{
    Query.Close();
    // The text is emptied first because << appends to it; the old statement would otherwise stay
    // in front of the new one. Parameters are bound after the text that names them is in place.
    Query.SQL().clear();
    Query.SQL() << Sql;
    for (const auto& [nome, valor] : Valores)
        Query.ParamByName(nome).Value = valor;
    Query.Open();
}

// Fills in the objects that the header row refers to by code. An empty code skips its lookup and
// leaves that part of the invoice as it was. SerieNumerica decides whether the series is converted
// back from its stored form: the single-invoice reads ask for it, while lista does not.
void TNfsaidcDao::completa(TNfsaidc& Nota, bool SerieNumerica, bool CarregarItens)
{
    if (!Nota.GetCodempresa().isEmpty())
        Nota.SetFilial(filiais_->Busca(Nota.GetCodempresa()));
    if (SerieNumerica)
        Nota.SetSerie(TFuncoes::ConverterSerieNF(Nota.GetSerie(), false));
    if (!Nota.GetCodcliente().isEmpty())
        Nota.SetCliente(clientes_->RetornaCliente(Nota.GetCodcliente()));
    if (!Nota.GetCodvendedor().isEmpty())
        Nota.SetVendedor(vendedores_->RetornaVendedor(Nota.GetCodvendedor()));
    // The items are read last and from the invoice itself, so RetornaItensDaNota receives the
    // series as the conversion above left it. Moving this step changes the series it works with.
    if (CarregarItens)
        Nota.SetItens(itens_->RetornaItensDaNota(Nota));
}

// Loads one invoice by its full key, or returns null when there is none. The series must be passed
// as stored, since it is compared untouched, yet the returned object carries the converted one.
// Passing GetSerie() of the result back into this method may therefore not find the same row.
std::shared_ptr<TNfsaidc> TNfsaidcDao::Busca(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                             bool CarregarItens)
{
    std::shared_ptr<TNfsaidc> nota = Primeiro(TCondicaoSQL(
        QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMNF"), NumNf}, {QStringLiteral("SERIE"), Serie}}));
    if (nota)
        completa(*nota, true, CarregarItens);
    return nota;
}

// Same loading path as Busca, but with a condition chosen by the caller; if several rows match,
// just one invoice comes back. It also resets the recalculation state, which Busca leaves alone.
std::shared_ptr<TNfsaidc> TNfsaidcDao::BuscaPorFiltro(const TCondicaoSQL& Filtro, bool CarregarItens)
{
    std::shared_ptr<TNfsaidc> nota = Primeiro(Filtro);
    if (!nota)
        return nullptr;
    // The recalculation result starts as "N" with an empty reason, so nothing from an earlier run
    // is mistaken for the outcome of the next one.
    nota->SetResultadoRecalculo(QStringLiteral("N"));
    nota->SetMotivoFalhaRecalculo({});
    completa(*nota, true, CarregarItens);
    return nota;
}

// Shared by the two list methods. It works in two passes: the rows become invoices first, and the
// related objects are attached once the walk over the query is finished, so no lookup runs from
// inside the row callback. Without rows the result is null, not an empty collection, and callers
// must test for that.
std::shared_ptr<TColNfsaidc> TNfsaidcDao::lista(TSQLQuery& Query, bool CarregarItens, bool Substituicao)
{
    // Stays null until the first row arrives; this is what makes "no rows" come back as a null
    // pointer.
    std::shared_ptr<TColNfsaidc> notas;
    Percorrer(Query, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        // The shared_ptr takes ownership of the new object, which is then moved into the
        // collection.
        auto nota = std::shared_ptr<TNfsaidc>(l.Novo<TNfsaidc>());
        if (Substituicao) {
            // The first two columns are the order of the replacing invoice;
            // the header's own order columns come after them.
            nota->SetCodpedido(Query.Fields(0).AsString());
            // Read by position because the column names CODPEDIDO and TIPOPEDIDO occur twice in
            // this result, and a lookup by name could not say which of the two is meant.
            nota->SetTipopedido(Query.Fields(1).AsString());
            // The order now shown belongs to the replacing invoice, so the related order fields
            // and the financial item flag read from the replaced one are cleared rather than left
            // mixed with it.
            nota->SetCodpedidoDocurecQvd({});
            nota->SetTipopedidoDocurecQvd({});
            nota->SetPossuiItemFinanceiro(0);
        }
        if (!notas)
            notas = std::make_shared<TColNfsaidc>();
        notas->Add(std::move(nota));
        return true;
    });
    if (notas) {
        // The false leaves each series in its stored form, unlike Busca and BuscaPorFiltro. Code
        // that compares invoices from both sources has to bring the series to one form first.
        for (const auto& nota : notas->Itens())
            completa(*nota, false, CarregarItens);
    }
    return notas;
}

// Returns the invoices matching the filter, or null when there are none. The filter is used twice:
// ComCondicao joins its text to the select, and Consulta receives it for the parameter values.
// Distinto folds rows that are equal in every NFSAIDC column into one.
std::shared_ptr<TColNfsaidc> TNfsaidcDao::RetornaNotas(const TCondicaoSQL& Filtro, bool CarregarItens, bool Distinto)
{
    const QString base = Distinto ? QStringLiteral("SELECT DISTINCT NFSAIDC.* FROM NFSAIDC")
                                  : QStringLiteral(" Select * From Nfsaidc ");
    return lista(Consulta(ComCondicao(base, Filtro), Filtro), CarregarItens, false);
}

// Lists the invoices picked by the filter, each showing the order of the invoice that replaced it.
// The filter applies to the replaced invoice, the outer NFSAIDC, and not to the replacing one,
// which appears just as S inside the subselects.
std::shared_ptr<TColNfsaidc> TNfsaidcDao::RetornaNotasSubstituicao(const TCondicaoSQL& Filtro, bool CarregarItens)
{
    // The two subselects must stay in front of NFSAIDC.*, since lista reads them as columns 0 and
    // 1. FIRST 1 is needed because a subselect used as a column may yield one row at most. An
    // invoice that none replaces gets NULL in both.
    const QString base = QStringLiteral(
        "SELECT DISTINCT "
        "(SELECT FIRST 1 S.CODPEDIDO FROM NFSAIDC S WHERE S.NUMNFSUBSTITUIDA = NFSAIDC.NUMNF "
        "AND S.SERIENFSUBSTITUIDA = NFSAIDC.SERIE) AS CODPEDIDO, "
        "(SELECT FIRST 1 S.TIPOPEDIDO FROM NFSAIDC S WHERE S.NUMNFSUBSTITUIDA = NFSAIDC.NUMNF "
        "AND S.SERIENFSUBSTITUIDA = NFSAIDC.SERIE) AS TIPOPEDIDO, "
        "NFSAIDC.* FROM NFSAIDC");
    return lista(Consulta(ComCondicao(base, Filtro), Filtro), CarregarItens, true);
}

// Inserts the header through the model layer. CopiaCodigos has to run first, because InserirModelo
// writes the codes the invoice holds at that moment. The return value is true whenever the method
// returns, so a failure shows up through FalhaDeEscrita and not as false.
bool TNfsaidcDao::Inserir(TNfsaidc& Nota)
{
    Nota.CopiaCodigos();
    try {
        InserirModelo(&Nota);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDaoNfsaidc, e);
    }
    return true;
}

// Counterpart of Inserir with the same error path and the same need to copy the codes before the
// write.
bool TNfsaidcDao::Alterar(TNfsaidc& Nota)
{
    // Found by the key the insert wrote; the key columns are set to those
    // same values, so only the rest changes.
    Nota.CopiaCodigos();
    try {
        AtualizarModelo(&Nota);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoNfsaidc, e);
    }
    return true;
}

// Stores the accounting order number on the invoice, whichever way its series was written. With
// Serie "1", PSERIE is bound to "01" and PSERIEDIGITADA to "1". If the same company and number
// exist under both forms, both rows are updated.
bool TNfsaidcDao::AtualizaNumeroOrdemContabil(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                              const QString& NumeroOrdemContabil)
{
    try {
        // The issuer stores the series as billed ("1"), other writers in the
        // stored form ("01"): either finds the invoice.
        TSQLQuery& q = Consulta(QStringLiteral("UPDATE NFSAIDC SET NFSAIDC.NUMORDCTB = :PNUMORDCTB "
                                               "WHERE NFSAIDC.CODEMPRESA = :PCODEMPRESA AND NFSAIDC.NUMNF = :PNUMNF "
                                               "AND (NFSAIDC.SERIE = :PSERIE OR NFSAIDC.SERIE = :PSERIEDIGITADA)"),
                                TCondicaoSQL({}, {{QStringLiteral("PNUMORDCTB"), NumeroOrdemContabil},
                                                  {QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                                  {QStringLiteral("PNUMNF"), NumNf},
                                                  {QStringLiteral("PSERIE"), serieGravadaNota(Serie)},
                                                  {QStringLiteral("PSERIEDIGITADA"), Serie}}));
        // The number of rows changed is not looked at, so true means that the statement ran, not
        // that an invoice was found.
        q.ExecSQL();
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoNfsaidc, e);
    }
    return true;
}

// Returns the highest invoice number of a company and series, or 0 when there is none. Cancelled
// invoices count too, so their numbers are not handed out as free. On a character column MAX
// follows text order, which agrees with numeric order when the numbers have equal width:
// "00000010" beats "00000009", but "9" beats "10".
int TNfsaidcDao::RetornaUltimoNumero(const QString& CodEmpresa, const QString& Serie)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT MAX(NUMNF) AS NUMNF FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA "
                                           "AND SERIE = :PSERIE"),
                            TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                              {QStringLiteral("PSERIE"), serieGravadaNota(Serie)}}));
    q.Open();
    // MAX without GROUP BY gives one row even when nothing matches, with a NULL value. An empty
    // result is therefore not recognised by Eof alone but by the number conversion that follows.
    const QString maior = q.Eof() ? QString() : q.FieldByName(QStringLiteral("NUMNF")).AsString().trimmed();
    q.Close();
    bool ok = false;
    // toInt reads base 10, so padding does no harm: "00000123" becomes 123. Empty text, text with
    // other characters and values beyond the int range clear ok and lead to 0.
    const int numero = maior.toInt(&ok);
    return ok ? numero : 0;
}

// Tells whether this client's invoice is flagged with TIPOSALDOCREDOR = 1. The series is bound as
// received, without the conversion used by the return checks below, and cancelled invoices are not
// left out.
bool TNfsaidcDao::ExisteSaldoCredor(const QString& CodEmpresa, const QString& NumNf, const QString& CodCliente,
                                    const QString& Serie)
{
    return temLinha(Consulta(QStringLiteral("SELECT NFSAIDC.NUMNF FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA "
                                            "AND NUMNF = :NUMNF AND CODCLIENTE = :CODCLIENTE AND SERIE = :SERIE "
                                            "AND NFSAIDC.TIPOSALDOCREDOR = 1"),
                             TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                               {QStringLiteral("NUMNF"), NumNf},
                                               {QStringLiteral("CODCLIENTE"), CodCliente},
                                               {QStringLiteral("SERIE"), Serie}})));
}

// Checks whether an invoice can be the origin of a return. The SQL settles company, number,
// series, client and product; the operation type is then checked in code through algumaOperacao.
// The inner join means that a header without lines is not found, and a NULL CANCELADO is not
// matched either, because NULL <> 'S' is not true in SQL.
bool TNfsaidcDao::ExisteNotaParaDevolucao(const QString& NumNf, const QString& Serie, const QString& CodProd,
                                          const QString& CodGrade, const QString& CodEmpresa,
                                          const QString& CodCliente, bool QualquerCliente, const QString& Tipo)
{
    QString sql = QStringLiteral("SELECT DISTINCT NFSAIDC.CODOPER FROM NFSAIDC "
                                 "INNER JOIN NFSAIDI ON NFSAIDI.CODEMPRESA = NFSAIDC.CODEMPRESA "
                                 "AND NFSAIDI.NUMNF = NFSAIDC.NUMNF AND NFSAIDI.SERIE = NFSAIDC.SERIE "
                                 "WHERE NFSAIDC.CANCELADO <> 'S' AND NFSAIDC.CODEMPRESA = :CODEMPRESA "
                                 "AND NFSAIDC.NUMNF = :NUMNF AND NFSAIDC.SERIE = :SERIE");
    TCondicaoSQL valores({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("NUMNF"), NumNf},
                              {QStringLiteral("SERIE"), serieGravadaNota(Serie)}});
    // The product narrows the search only when both product and grade are given; with just one of
    // them the whole invoice is accepted. Each piece of SQL is added together with its parameters,
    // so text and values stay in step.
    if (!CodProd.trimmed().isEmpty() && !CodGrade.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND NFSAIDI.CODPROD = :CODPROD AND NFSAIDI.CODGRADE = :CODGRADE");
        valores.Parametros.append({QStringLiteral("CODPROD"), CodProd});
        valores.Parametros.append({QStringLiteral("CODGRADE"), CodGrade});
    }
    if (!QualquerCliente) {
        sql += QStringLiteral(" AND NFSAIDC.CODCLIENTE = :CODCLIENTE");
        valores.Parametros.append({QStringLiteral("CODCLIENTE"), CodCliente});
    }
    // An own invoice ("NP") must come from an operation of type 'A'.
    const bool propria = Tipo.trimmed() == QLatin1String("NP");
    // For other document types any row is enough, even if its operation is unknown and the pointer
    // is null. For "NP" a null pointer is a refusal, which is why it is tested before
    // GetTpoperacao is called.
    return algumaOperacao(Consulta(sql, valores), [propria](const TCdoperc* Operacao) {
        return !propria || (Operacao && Operacao->GetTpoperacao() == QLatin1String("A"));
    });
}

// Returns true as soon as Aceita approves the operation of one row, and false when there are no
// rows. Aceita must cope with null, which stands for a code that the lookup did not find, and must
// not keep the pointer, since its owner is a temporary that ends with the call.
bool TNfsaidcDao::algumaOperacao(TSQLQuery& Query, const std::function<bool(const TCdoperc*)>& Aceita)
{
    // The codes are copied out and the query closed before the first operation is looked up, so
    // the cursor is not held open while other statements run on the connection.
    QStringList codigos;
    Query.Open();
    while (!Query.Eof()) {
        codigos << Query.Fields(0).AsString();
        Query.Next();
    }
    Query.Close();
    TCdopercDaoImpl operacoes(conexao_);
    for (const QString& codigo : codigos) {
        if (Aceita(operacoes.BuscaPorCodigo(codigo).get()))
            return true;
    }
    return false;
}

// Sums the quantity invoiced for one product and grade on one invoice. If the product stands on
// two lines with 3 and 2 units, the result is 5, unless IdItem picks one of the lines. Unlike
// ExisteNotaParaDevolucao, product and grade are always part of the search, so blank values do not
// widen it.
double TNfsaidcDao::RetornaQuantidadeFaturada(const QString& NumNf, const QString& Serie, const QString& CodProd,
                                              const QString& CodGrade, const QString& CodEmpresa,
                                              const QString& CodCliente, bool QualquerCliente, int IdItem)
{
    QString sql = QStringLiteral("SELECT SUM(NFSAIDI.QUANTIDADE) AS QUANTIDADE FROM NFSAIDC "
                                 "INNER JOIN NFSAIDI ON NFSAIDI.CODEMPRESA = NFSAIDC.CODEMPRESA "
                                 "AND NFSAIDI.NUMNF = NFSAIDC.NUMNF AND NFSAIDI.SERIE = NFSAIDC.SERIE "
                                 "WHERE NFSAIDC.CANCELADO <> 'S' AND NFSAIDC.CODEMPRESA = :CODEMPRESA "
                                 "AND NFSAIDC.NUMNF = :NUMNF AND NFSAIDC.SERIE = :SERIE "
                                 "AND NFSAIDI.CODPROD = :CODPROD AND NFSAIDI.CODGRADE = :CODGRADE");
    TCondicaoSQL valores({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("NUMNF"), NumNf},
                              {QStringLiteral("SERIE"), serieGravadaNota(Serie)},
                              {QStringLiteral("CODPROD"), CodProd},
                              {QStringLiteral("CODGRADE"), CodGrade}});
    if (!QualquerCliente) {
        sql += QStringLiteral(" AND NFSAIDC.CODCLIENTE = :CODCLIENTE");
        valores.Parametros.append({QStringLiteral("CODCLIENTE"), CodCliente});
    }
    // Zero or a negative IdItem means "any line" and adds no condition.
    if (IdItem > 0) {
        sql += QStringLiteral(" AND NFSAIDI.ID_ITEM = :ID_ITEM");
        valores.Parametros.append({QStringLiteral("ID_ITEM"), IdItem});
    }
    TSQLQuery& q = Consulta(sql, valores);
    q.Open();
    // As a SUM without GROUP BY, the query returns a row even when no line matches; the value is
    // then NULL, so a result of 0 does not prove that the invoice exists.
    const double quantidade = q.Eof() ? 0 : q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    q.Close();
    return quantidade;
}

// Shared by the two return checks below: Venda chooses which flag of the operation, GetDevvenda or
// GetDevcmp, must be "S". An unknown operation counts as no return. Invoices marked as cancelled
// are filtered out by the SQL, so they give false whatever their operation is.
bool TNfsaidcDao::ehDevolucao(bool Venda, const QString& CodCliente, const QString& CodEmpresa, const QString& NumNf,
                              const QString& Serie)
{
    // The number is cut to its last eight characters, which lets a longer padded number match:
    // "0000012345" is searched as "00012345". A shorter one is used as it is and is not padded.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT NFSAIDC.CODOPER FROM NFSAIDC WHERE NFSAIDC.CANCELADO <> 'S' "
                                           "AND NFSAIDC.CODEMPRESA = :CODEMPRESA AND NFSAIDC.NUMNF = :NUMNF "
                                           "AND NFSAIDC.SERIE = :SERIE AND NFSAIDC.CODCLIENTE = :CODCLIENTE"),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                              {QStringLiteral("NUMNF"), NumNf.right(8)},
                                              {QStringLiteral("SERIE"), serieGravadaNota(Serie)},
                                              {QStringLiteral("CODCLIENTE"), CodCliente}}));
    return algumaOperacao(q, [Venda](const TCdoperc* Operacao) {
        return Operacao && (Venda ? Operacao->GetDevvenda() : Operacao->GetDevcmp()) == QLatin1String("S");
    });
}

bool TNfsaidcDao::EhNotaDevolucaoVenda(const QString& CodCliente, const QString& CodEmpresa, const QString& NumNf,
                                       const QString& Serie)
{
    return ehDevolucao(true, CodCliente, CodEmpresa, NumNf, Serie);
}

bool TNfsaidcDao::EhNotaDevolucaoCompra(const QString& CodCliente, const QString& CodEmpresa, const QString& NumNf,
                                        const QString& Serie)
{
    return ehDevolucao(false, CodCliente, CodEmpresa, NumNf, Serie);
}

// Finds the invoice that took the place of this one, returned as number and series joined by a
// dash, such as "00000123-01". The result is empty in three cases: there is no complement, its
// flag is not 1, or no invoice names this one as replaced.
QString TNfsaidcDao::RetornaNotaSubstitutaSVC(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TComplnfeDao complementos(conexao_);
    std::unique_ptr<TComplnfe> complemento = complementos.RetornarComplnfe(CodEmpresa, NumNf, Serie);
    if (!complemento || complemento->Getnfsubstituidasvc() != 1)
        return {};
    // The search uses the number and series kept in the complement rather than the arguments, so
    // it compares the form stored there with the NUMNFSUBSTITUIDA and SERIENFSUBSTITUIDA columns.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT NUMNF, SERIE FROM NFSAIDC WHERE NFSAIDC.NUMNFSUBSTITUIDA = :NUMNFSUBSTITUIDA "
                                           "AND NFSAIDC.SERIENFSUBSTITUIDA = :SERIENFSUBSTITUIDA "
                                           "AND NFSAIDC.CODEMPRESA = :CODEMPRESA"),
                            TCondicaoSQL({}, {{QStringLiteral("NUMNFSUBSTITUIDA"), complemento->GetNumnf()},
                                              {QStringLiteral("SERIENFSUBSTITUIDA"), complemento->GetSerie()},
                                              {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
    q.Open();
    QString nota;
    if (!q.Eof())
        nota = q.FieldByName(QStringLiteral("NUMNF")).AsString() + QLatin1Char('-')
               + q.FieldByName(QStringLiteral("SERIE")).AsString();
    q.Close();
    return nota;
}

// Tells whether the order has an invoice that is not cancelled; a NULL CANCELADO counts as not
// cancelled. On success Nota receives display text such as "00000123, Série: 01", which is not a
// key to search with. Without an invoice Nota keeps its previous content, so the return value must
// be tested first.
bool TNfsaidcDao::ExisteNotaDoPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                                     QString& Nota)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT NUMNF, SERIE FROM NFSAIDC WHERE NFSAIDC.CODPEDIDO = :CODPEDIDO "
                                               "AND NFSAIDC.TIPOPEDIDO = :TIPOPEDIDO AND NFSAIDC.CODEMPRESA = :CODEMPRESA "
                                               "AND COALESCE(CANCELADO, 'N') <> 'S'"),
                                TCondicaoSQL({}, {{QStringLiteral("CODPEDIDO"), CodPedido},
                                                  {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                                                  {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
        q.Open();
        const bool existe = !q.Eof();
        if (existe)
            Nota = q.FieldByName(QStringLiteral("NUMNF")).AsString() + QStringLiteral(", Série: ")
                   + q.FieldByName(QStringLiteral("SERIE")).AsString();
        q.Close();
        return existe;
    } catch (const std::exception& e) {
        // The error is raised again with a message the user can read, and the original cause is
        // appended after "Motivo:" so that it is not lost.
        throw Exception(QStringLiteral("Não foi possível verificar se existe uma Nota Fiscal autorizada vinculada a "
                                       "esse pedido.\rMotivo: ")
                        + MensagemDe(e));
    }
}

// Returns number and series separately, for use as a key. Unlike ExisteNotaDoPedido it does not
// look at CANCELADO, so a cancelled invoice is also an answer. There is no ORDER BY, so when an
// order has several invoices, which one comes first is up to the database.
bool TNfsaidcDao::RetornaNotaDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                      QString& NumNf, QString& Serie)
{
    // A blank key part ends the search without a query. This matters because DesvinculaPedido
    // stores empty text in the order columns, and a blank order would match those invoices.
    if (CodEmpresa.trimmed().isEmpty() || TipoPedido.trimmed().isEmpty() || CodPedido.trimmed().isEmpty())
        return false;
    try {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT NFSAIDC.NUMNF, NFSAIDC.SERIE FROM NFSAIDC "
                                               "WHERE NFSAIDC.CODEMPRESA = :CODEMPRESA AND NFSAIDC.TIPOPEDIDO = :TIPOPEDIDO "
                                               "AND NFSAIDC.CODPEDIDO = :CODPEDIDO"),
                                TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa.trimmed()},
                                                  {QStringLiteral("TIPOPEDIDO"), TipoPedido.trimmed()},
                                                  {QStringLiteral("CODPEDIDO"), CodPedido.trimmed()}}));
        q.Open();
        const bool existe = !q.Eof();
        if (existe) {
            NumNf = q.FieldByName(QStringLiteral("NUMNF")).AsString();
            Serie = q.FieldByName(QStringLiteral("SERIE")).AsString();
        }
        q.Close();
        return existe;
    } catch (const std::exception& e) {
        // No return follows, so this path depends on FalhaComClasse throwing. NumNf and Serie are
        // filled in only when a row was found.
        pedidos::FalhaComClasse(QStringLiteral("Houve um erro ao retornar o número da nota."), e);
    }
}

// Lists invoices with the quantity still open for return, per invoice. Example: lines of 10 and 5
// units, the first returned in two rows of 1 and 2. Summed beforehand, the returns join as one row
// of 3, and SALDO is 15 - 3 = 12. Joined unsummed, the line of 10 would appear twice and give 25 -
// 3 = 22.
std::unique_ptr<TColDocumentoOrigem> TNfsaidcDao::RetornaDocumentosOrigem(const TCondicaoSQL& Condicao)
{
    // The return rows are summed per invoice line before they meet the
    // lines: a line returned in several rows is counted once.
    // The operation types come from the parameters layer: the invoices of a
    // known type, those of type "A" (a producer's note) told apart.
    TCdopercDaoImpl operacoes(conexao_);
    // Works on a copy because ListaEmParametros adds the parameters of the generated lists to it,
    // while the caller's condition is const and still supplies the filter text below.
    TCondicaoSQL valores = Condicao;
    // The two lists use different prefixes, OPERA and OPER, because their parameters end up in the
    // same statement and must not share names.
    const QString tiposA = ListaEmParametros(QStringLiteral("OPERA"),
                                             operacoes.Codigos(TCondicaoSQL(QStringLiteral("TPOPERACAO = 'A'"))), valores);
    const QString tipos = ListaEmParametros(QStringLiteral("OPER"), operacoes.Codigos(TCondicaoSQL()), valores);
    // The CASE is decided from top to bottom: model 65 gives NC whatever the operation, an empty,
    // NULL or 55 model with a type A operation gives NP, and the remaining rows give NF. The
    // return join is a LEFT JOIN with COALESCE so that lines without returns keep their full
    // quantity. The order must exist, and the last condition drops invoices whose operation code
    // is not in the second list.
    const QString base = QStringLiteral(
        "SELECT CASE WHEN NFSAIDC.MODELO = '65' THEN 'NC' "
        "WHEN COALESCE(NFSAIDC.MODELO, '') IN ('', '55') AND NFSAIDC.CODOPER IN %1 THEN 'NP' "
        "ELSE 'NF' END AS TIPO, CLIENTE.CODCLIENTE, CLIENTE.NOME AS NOMECLIENTE, NFSAIDC.TIPOPEDIDO, "
        "NFSAIDC.CODPEDIDO, NFSAIDC.SERIE AS COMPLDOCFISCAL, NFSAIDC.NUMNF AS DOCUMENTO, NFSAIDC.DT_EMISSAO AS DATA, "
        "SUM(NFSAIDI.QUANTIDADE) - COALESCE(SUM(PID.QUANTIDADE), 0) AS SALDO\n"
        "FROM NFSAIDC\n"
        "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE\n"
        "INNER JOIN NFSAIDI ON NFSAIDI.CODEMPRESA = NFSAIDC.CODEMPRESA AND NFSAIDI.SERIE = NFSAIDC.SERIE "
        "AND NFSAIDI.NUMNF = NFSAIDC.NUMNF\n"
        "LEFT JOIN (SELECT CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, CODPROD, CODGRADE, ID_ITEMORIGEM, "
        "SUM(QUANTIDADE) AS QUANTIDADE FROM PEDIDOIDEVOLUCAO "
        "GROUP BY CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, CODPROD, CODGRADE, ID_ITEMORIGEM) PID "
        "ON PID.CODEMPRESA = NFSAIDC.CODEMPRESA AND PID.DOCTOORIGEM = NFSAIDC.NUMNF "
        "AND PID.COMPDOCTOORIGEM = NFSAIDC.SERIE AND PID.CODPROD = NFSAIDI.CODPROD "
        "AND PID.CODGRADE = NFSAIDI.CODGRADE AND PID.ID_ITEMORIGEM = NFSAIDI.ID_ITEM\n"
        "INNER JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = NFSAIDC.CODEMPRESA AND PEDIDOC.CODPEDIDO = NFSAIDC.CODPEDIDO "
        "AND PEDIDOC.TIPOPEDIDO = NFSAIDC.TIPOPEDIDO AND NFSAIDC.CODOPER IN %2")
                             .arg(tiposA, tipos);
    // The numbers are column positions: 1 to 8 are the columns outside the sums, and the order is
    // by date (8), then by invoice number (7). Adding or moving a column in the select means
    // renumbering here.
    const QString sql = ComCondicao(base, Condicao) + QStringLiteral("\nGROUP BY 1, 2, 3, 4, 5, 6, 7, 8\nORDER BY 8, 7");
    TSQLQuery& q = Consulta(sql, valores);
    q.Open();
    // The callback refines each document with what depends on the invoice type. Doc arrives with
    // its series already set, as the conversion below reads it back from Doc.
    return TColDocumentoOrigem::LeListagemDeSaldos(q, [](TDocumentoOrigem& Doc, TSQLQuery& Linha) {
        const QString tipo = Linha.FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
        Doc.SetDescricao(tipo == QLatin1String("NC")   ? QStringLiteral("NFC-E")
                         : tipo == QLatin1String("NP") ? QStringLiteral("Nota Fiscal Própria")
                                                       : QStringLiteral("Nota Fiscal"));
        // Shown in the converted form, as Busca does, although the SQL compares and groups by the
        // stored one.
        Doc.SetSerie(TFuncoes::ConverterSerieNF(Doc.GetSerie(), false));
        Doc.SetTipoDocumentoPedido(tipo == QLatin1String("NC") ? tiposPedido::tdNFCe : tiposPedido::tdNenhum);
    });
}

// Prepares and opens the caller's query with the client's invoices in a period, highest number
// first. The statement is appended, so q must arrive without SQL text, and it is left open for the
// caller to read and close. BETWEEN includes both bounds, each bound as 00:00 of its day; a NULL
// CANCELADO counts as not cancelled.
void TNfsaidcDao::AbreNotasDoCliente(TSQLQuery& q, const QString& CodEmpresa, const QString& CodCliente,
                                     const QDate& Inicio, const QDate& Fim)
{
    q.SQL() << QStringLiteral(
        "SELECT NUMNF, SERIE, DT_EMISSAO, TOTALNF FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND CODCLIENTE = "
        ":PCODCLIENTE AND DT_EMISSAO BETWEEN :PDATAINI AND :PDATAFIM AND COALESCE(CANCELADO, '') <> 'S' "
        "ORDER BY NUMNF DESC, DT_EMISSAO DESC");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("PDATAINI")).SetAsDateTime(QDateTime(Inicio, QTime(0, 0)));
    q.ParamByName(QStringLiteral("PDATAFIM")).SetAsDateTime(QDateTime(Fim, QTime(0, 0)));
    q.Open();
}

// Stricter than ExisteNotaDoPedido: the client must match, CANCELADO must be exactly 'N', so a
// NULL does not pass, and the row must already have a number. The COALESCE makes a NULL number
// count as empty.
bool TNfsaidcDao::ExisteNotaDoPedidoDoCliente(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido, const QString& CodCliente)
{
    return db::ExisteLinha(Conexao(),
                           QStringLiteral("SELECT FIRST 1 NUMNF FROM NFSAIDC WHERE CODEMPRESA = :EMP AND TIPOPEDIDO = "
                                          ":TIPO AND CODPEDIDO = :COD AND CODCLIENTE = :CLI AND CANCELADO = 'N' AND "
                                          "COALESCE(NUMNF, '') <> ''"),
                           {{QStringLiteral("EMP"), CodEmpresa},
                            {QStringLiteral("TIPO"), TipoPedido},
                            {QStringLiteral("COD"), CodPedido},
                            {QStringLiteral("CLI"), CodCliente}});
}

// Number of the client's invoice for an order of type '51', which is fixed in the SQL. Without a
// row the invalid QVariant turns into empty text. A NULL CANCELADO is accepted here as 'N'.
QString TNfsaidcDao::RetornaNumNfPedidoCliente(const QString& CodEmpresa, const QString& CodPedido,
                                               const QString& CodCliente)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT FIRST 1 NUMNF FROM NFSAIDC WHERE "
                                            "CODEMPRESA = :E AND TIPOPEDIDO = '51' AND "
                                            "CODPEDIDO = :P AND CODCLIENTE = :CLI AND "
                                            "COALESCE(CANCELADO, 'N') = 'N'"),
                             {{QStringLiteral("E"), CodEmpresa},
                              {QStringLiteral("P"), CodPedido},
                              {QStringLiteral("CLI"), CodCliente}})
        .toString();
}

// Counts by the CODEMPRESADAV and CODPEDIDODAV columns, not by the invoice's own company and
// order. Cancelled invoices are included. COUNT always yields a row, so no match gives 0.
int TNfsaidcDao::ContaNotasDoDav(const QString& CodEmpresa, const QString& CodPedido)
{
    return static_cast<int>(db::comoInteiro(db::PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT COUNT(*) AS QTD FROM NFSAIDC WHERE CODEMPRESADAV = "
                       ":CODEMPRESA AND CODPEDIDODAV = :CODPEDIDO"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa.trimmed()}, {QStringLiteral("CODPEDIDO"), CodPedido.trimmed()}})));
}

// Takes the series before the number, the reverse of most methods here, and puts them in order for
// chaveNota. The series is compared as given, and cancelled invoices count as existing.
bool TNfsaidcDao::ExisteNota(const QString& CodEmpresa, const QString& Serie, const QString& NumNF)
{
    return db::ExisteLinha(conexao_,
                           QStringLiteral("Select NumNF from NFSAIDC Where Serie = :SERIE and CodEmpresa = :CODEMPRESA "
                                          "and NumNF = :NUMNF"),
                           chaveNota(CodEmpresa, NumNF, Serie));
}

// Reads operation and order of an invoice in one query. When it returns false the three outputs
// keep whatever they held before, in contrast to ClienteSituacaoENop, which empties them.
bool TNfsaidcDao::RetornaOperacaoPedido(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                        QString& CodOper, QString& TipoPedido, QString& CodPedido)
{
    const QVariantHash nota = db::PrimeiraLinha(conexao_,
                                                QStringLiteral("SELECT CODOPER, TIPOPEDIDO, CODPEDIDO FROM NFSAIDC "
                                                               "WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND "
                                                               "SERIE = :SERIE"),
                                                chaveNota(CodEmpresa, NumNF, Serie));
    if (nota.isEmpty())
        return false;
    TipoPedido = db::comoTexto(nota.value(QStringLiteral("TIPOPEDIDO")));
    CodPedido = db::comoTexto(nota.value(QStringLiteral("CODPEDIDO")));
    CodOper = db::comoTexto(nota.value(QStringLiteral("CODOPER")));
    return true;
}

// Invoice number for an order of type '51', without checking the client as
// RetornaNumNfPedidoCliente does. It also demands CANCELADO = 'N', so a row with NULL there is
// passed over. The result is an invalid QVariant when nothing matches.
QVariant TNfsaidcDao::NotaDoPedidoComplementar(const QString& Codempresa, const QString& Codpedido)
{
    return db::PrimeiroValor(Conexao(),
                             QStringLiteral("SELECT NUMNF FROM NFSAIDC WHERE CODEMPRESA = :E AND CODPEDIDO = :C AND "
                                            "TIPOPEDIDO = '51' AND CANCELADO = 'N'"),
                             {{QStringLiteral("E"), Codempresa}, {QStringLiteral("C"), Codpedido}});
}

// Series comes before number in the arguments here. The raw QVariant is returned so that a missing
// invoice shows as invalid instead of as some default date.
QVariant TNfsaidcDao::DataEmissao(const QString& Codempresa, const QString& Serie, const QString& Numnf)
{
    return db::PrimeiroValor(
        Conexao(),
        QStringLiteral("SELECT DT_EMISSAO FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND SERIE = :SERIE AND NUMNF = :NUMNF"),
        chaveNota(Codempresa, Numnf, Serie));
}

// Returns the column as stored, with the same argument order as DataEmissao. An invalid value
// means that there is no such invoice, which is not the same as "not cancelled".
QVariant TNfsaidcDao::CanceladoDaNota(const QString& Codempresa, const QString& Serie, const QString& Numnf)
{
    return db::PrimeiroValor(
        Conexao(),
        QStringLiteral("SELECT CANCELADO FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND SERIE = :SERIE AND NUMNF = :NUMNF"),
        chaveNota(Codempresa, Numnf, Serie));
}

// The pair holds the order type first and the order code second, although the method's own
// arguments and the table's usual key order may suggest otherwise.
std::optional<QPair<QString, QString>> TNfsaidcDao::PedidoDaNota(const QString& Codempresa, const QString& Numnf,
                                                                 const QString& Serie)
{
    const QVariantHash nota = db::PrimeiraLinha(
        Conexao(),
        QStringLiteral("SELECT TIPOPEDIDO, CODPEDIDO FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND "
                       "SERIE = :SERIE"),
        chaveNota(Codempresa, Numnf, Serie));
    if (nota.isEmpty())
        return std::nullopt;
    return qMakePair(db::comoTexto(nota.value(QStringLiteral("TIPOPEDIDO"))),
                     db::comoTexto(nota.value(QStringLiteral("CODPEDIDO"))));
}

// Inverse direction of PedidoDaNota: from an order to the number and series, in that order, of an
// invoice with CANCELADO exactly 'N'. The first row wins, with no ORDER BY to settle which one
// that is.
std::optional<QPair<QString, QString>> TNfsaidcDao::NotaValidaDoPedido(const QString& Codempresa,
                                                                       const QString& Tipopedido,
                                                                       const QString& Codpedido)
{
    const QVariantHash nota = db::PrimeiraLinha(
        Conexao(),
        QStringLiteral("SELECT NUMNF, SERIE FROM NFSAIDC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                       "CODPEDIDO = :C AND CANCELADO = 'N'"),
        {{QStringLiteral("E"), Codempresa}, {QStringLiteral("T"), Tipopedido}, {QStringLiteral("C"), Codpedido}});
    if (nota.isEmpty())
        return std::nullopt;
    return qMakePair(db::comoTexto(nota.value(QStringLiteral("NUMNF"))),
                     db::comoTexto(nota.value(QStringLiteral("SERIE"))));
}

// Operation of the order's invoice, cancelled or not. Use OperacaoValidaDoPedido where a cancelled
// invoice must not answer. With several invoices for the order, only the first row read counts.
std::optional<QString> TNfsaidcDao::OperacaoDoPedido(const QString& Codempresa, const QString& Codpedido,
                                                     const QString& Tipopedido)
{
    return operacaoLida(Conexao(),
                        QStringLiteral("SELECT N.CODOPER FROM NFSAIDC N WHERE N.CODEMPRESA = :E\n"
                                       "AND N.CODPEDIDO = :C AND N.TIPOPEDIDO = :T"),
                        {{QStringLiteral("E"), Codempresa},
                         {QStringLiteral("C"), Codpedido},
                         {QStringLiteral("T"), Tipopedido}});
}

// Same lookup by the invoice key; a cancelled invoice still gives its operation.
std::optional<QString> TNfsaidcDao::OperacaoDaNota(const QString& Codempresa, const QString& Numnf,
                                                   const QString& Serie)
{
    return operacaoLida(Conexao(),
                        QStringLiteral("SELECT N.CODOPER FROM NFSAIDC N WHERE N.CODEMPRESA = :CODEMPRESA\n"
                                       "AND N.NUMNF = :NUMNF AND N.SERIE = :SERIE"),
                        chaveNota(Codempresa, Numnf, Serie));
}

// Like OperacaoDoPedido, but rows marked 'S' are skipped, so an order whose invoices are all
// cancelled gives nullopt. The COALESCE keeps rows where CANCELADO is NULL.
std::optional<QString> TNfsaidcDao::OperacaoValidaDoPedido(const QString& Codempresa, const QString& Codpedido,
                                                           const QString& Tipopedido)
{
    return operacaoLida(Conexao(),
                        QStringLiteral("SELECT N.CODOPER FROM NFSAIDC N\n"
                                       "WHERE N.CODEMPRESA = :E AND COALESCE(N.CANCELADO, 'N') <> 'S'\n"
                                       "AND N.CODPEDIDO = :C AND N.TIPOPEDIDO = :T"),
                        {{QStringLiteral("E"), Codempresa},
                         {QStringLiteral("C"), Codpedido},
                         {QStringLiteral("T"), Tipopedido}});
}

// Like OperacaoDaNota, with nullopt for a cancelled invoice too; the caller cannot tell that case
// from a missing one.
std::optional<QString> TNfsaidcDao::OperacaoValidaDaNota(const QString& Codempresa, const QString& Numnf,
                                                         const QString& Serie)
{
    return operacaoLida(Conexao(),
                        QStringLiteral("SELECT N.CODOPER FROM NFSAIDC N\n"
                                       "WHERE N.CODEMPRESA = :CODEMPRESA AND COALESCE(N.CANCELADO, 'N') <> 'S'\n"
                                       "AND N.NUMNF = :NUMNF AND N.SERIE = :SERIE"),
                        chaveNota(Codempresa, Numnf, Serie));
}

// Existe is set on both paths, so it needs no initial value. It must be read to interpret an empty
// result, which may come from a missing invoice or from a row with an empty operation.
QString TNfsaidcDao::RetornaCodOper(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                    bool& Existe)
{
    const std::optional<QString> codOper = operacaoLida(
        conexao_,
        QStringLiteral("SELECT CODOPER FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND "
                       "SERIE = :SERIE"),
        chaveNota(CodEmpresa, NumNf, Serie));
    Existe = codOper.has_value();
    return codOper.value_or(QString());
}

QString TNfsaidcDao::RetornaCodCliente(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    // The last row's client, as the form read it.
    const QList<QVariant> clientes =
        db::ValoresColuna(conexao_,
                          QStringLiteral("SELECT CODCLIENTE FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = "
                                         ":NUMNF AND SERIE = :SERIE"),
                          chaveNota(CodEmpresa, NumNf, Serie));
    // The emptiness test comes first because last() on an empty list is not allowed. A missing
    // invoice and a blank client both come back as empty text.
    return clientes.isEmpty() ? QString() : db::comoTexto(clientes.last()).trimmed();
}

namespace {

// The NF-e exchange's invoice: the series as stored, padded to two digits or not.
const QString kChaveTrocaNfsaidc =
    QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE IN (:PSERIE, :PSERIE2)");

// Binds the parameters of kChaveTrocaNfsaidc, so the query's text must already include that
// clause. Series "1" is searched as "1" and "01"; a two-digit series such as "12" gives the same
// value twice, which does no harm inside IN. Number and series are trimmed, the company is not.
void chaveTrocaNfsaidc(TSQLQuery& Q, const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    Q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    Q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNf.trimmed());
    Q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie.trimmed());
    Q.ParamByName(QStringLiteral("PSERIE2")).SetAsString(TFuncoes::PreencherZerosEsquerda(Serie.trimmed(), 2));
}

}  // namespace

// Variant of RetornaCodOper for the exchange, where the series may come with or without padding.
// CodOper is emptied when no invoice is found, so no old value survives.
bool TNfsaidcDao::RetornaCodOperTroca(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                      QString& CodOper)
{
    TSQLQuery q(conexao_);
    // The shared clause begins with a space, which keeps it apart from the table name when the two
    // texts are joined.
    q.SQL() << QStringLiteral("SELECT CODOPER FROM NFSAIDC") + kChaveTrocaNfsaidc;
    chaveTrocaNfsaidc(q, CodEmpresa, NumNf, Serie);
    q.Open();
    const bool existe = !q.Eof();
    CodOper = existe ? q.FieldByName(QStringLiteral("CODOPER")).AsString() : QString();
    q.Close();
    return existe;
}

// Detaches the invoice from its order by storing empty text, not NULL. From then on the searches
// by that order miss the invoice, while those by its key still find it. As the clause takes both
// series forms, rows under "1" and "01" are both changed.
void TNfsaidcDao::DesvinculaPedido(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE NFSAIDC SET CODPEDIDO = '', TIPOPEDIDO = ''") + kChaveTrocaNfsaidc;
    chaveTrocaNfsaidc(q, CodEmpresa, NumNf, Serie);
    q.ExecSQL();
}


// Records the NFS-e number on the invoice with exactly this series. The result of ExecutarSql is
// dropped, so a key that matches nothing passes without notice.
void TNfsaidcDao::GravaNumeroNFSe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                  const QString& NumeroNFSe)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE NFSAIDC SET NUMERONFSE = :PNUMERONFSE WHERE CODEMPRESA = :CODEMPRESA AND "
                                   "NUMNF = :NUMNF AND SERIE = :SERIE"),
                    chaveNota(CodEmpresa, NumNF, Serie) + db::ValoresSql{{QStringLiteral("PNUMERONFSE"), NumeroNFSe}});
}

// Records the NFS-e number and, if ComCredito is set, the ISS credit in the same statement.
// Without it VALORCREDITOISS is not mentioned at all, so a credit stored earlier survives instead
// of being set to zero.
void TNfsaidcDao::GravaNumeroNFSeCredito(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                         const QString& NumeroNFSe, bool ComCredito, double Credito)
{
    TSQLQuery nota(conexao_);
    nota.SQL() << QStringLiteral("UPDATE NFSAIDC SET NUMERONFSE = :PNUMERONFSE")
               << (ComCredito ? QStringLiteral(", VALORCREDITOISS = :PCREDITO") : QString())
               << QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE");
    nota.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    // Repeats the test that added the clause, since the parameter exists in the text only in that
    // case. The two tests must stay the same.
    if (ComCredito)
        nota.ParamByName(QStringLiteral("PCREDITO")).SetAsFloat(Credito);
    nota.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    nota.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    nota.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    nota.ExecSQL();
}

// Writes the same column by the same key as GravaNumeroNFSe. The lower-case names make no
// difference, because unquoted SQL identifiers ignore case.
void TNfsaidcDao::GravaNumeroNFSeConsultado(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                            const QString& NumeroNFSe)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE NFSAIDC SET NFSAIDC.numeronfse = :PNUMNFSE WHERE NFSAIDC.codempresa = "
                                   ":CODEMPRESA AND NFSAIDC.numnf = :NUMNF AND NFSAIDC.serie = :SERIE"),
                    chaveNota(CodEmpresa, NumNF, Serie) + db::ValoresSql{{QStringLiteral("PNUMNFSE"), NumeroNFSe}});
}

// Gives empty text both for a missing invoice and for one without additional data.
QString TNfsaidcDao::DadosAdicionais(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    return db::comoTexto(db::PrimeiroValor(conexao_,
                                           QStringLiteral("SELECT DADOSADIC FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA "
                                                          "AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                                           chaveNota(CodEmpresa, NumNF, Serie)));
}

// Replaces the whole text. To add to it, read the current content with DadosAdicionais first and
// pass the joined result.
void TNfsaidcDao::GravaDadosAdicionais(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                       const QString& Texto)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE NFSAIDC SET DADOSADIC = :PDADOSADIC WHERE CODEMPRESA = :CODEMPRESA AND "
                                   "NUMNF = :NUMNF AND SERIE = :SERIE"),
                    chaveNota(CodEmpresa, NumNF, Serie) + db::ValoresSql{{QStringLiteral("PDADOSADIC"), Texto}});
}

// Writes the header straight from the document data, without the model layer, CopiaCodigos or the
// error wrapping of Inserir, so a database exception reaches the caller as it is. Columns missing
// from the list are left to the table's defaults. CANCELADO is written as 'N', so the invoice
// passes both the <> 'S' and the = 'N' tests of the lookups.
void TNfsaidcDao::InsereNotaNFSeDocumento(const TNotaNFSeDocumento& N)
{
    TSQLQuery c(conexao_);
    // Columns and values match by position, and fixed values stand between the parameters, so a
    // new column needs its value at the same place. PTOTALNF appears twice: TOTALNF and
    // TOTALAPRAZO receive the same amount from one binding.
    c.SQL() << QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, DT_EMISSAO, "
                              "CODCLIENTE, CODOPER, TIPOFRETE, CANCELADO, TOTALNF, BASEISS, TOTALISS, ALIQUOTASISS, "
                              "VALORISSRETIDO, IRRF, ALIQIRRF, VLRRETPISCOFINS, OBSERVACAO, DADOSADIC, "
                              "FRETEPORCONTA, GERALIVRO, GERALIVROIPI, NOP, TOTALAPRAZO) VALUES (:PCODEMPRESA, "
                              ":PNUMNF, :PSERIE, :PCODPEDIDO, :PTIPOPEDIDO, :PDT_EMISSAO, :PCODCLIENTE, :PCODOPER, "
                              "'1', 'N', :PTOTALNF, :PBASEISS, :PTOTALISS, :PALIQUOTASISS, :PVALORISSRETIDO, :PIRRF, "
                              ":PALIQIRRF, :PVLRRETPISCOFINS, :POBSERVACAO, :PDADOSADIC, '1', '2', '2', :PNOP, "
                              ":PTOTALNF)");
    c.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(N.CodEmpresa);
    c.ParamByName(QStringLiteral("PNUMNF")).SetAsString(N.NumNF);
    c.ParamByName(QStringLiteral("PSERIE")).SetAsString(N.Serie);
    c.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(N.CodPedido);
    c.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(N.TipoPedido);
    c.ParamByName(QStringLiteral("PDT_EMISSAO")).SetAsDateTime(N.DtEmissao);
    c.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(N.CodCliente);
    c.ParamByName(QStringLiteral("PCODOPER")).SetAsString(N.CodOper);
    c.ParamByName(QStringLiteral("PTOTALNF")).SetAsFloat(N.TotalNF);
    c.ParamByName(QStringLiteral("PBASEISS")).SetAsFloat(N.BaseIss);
    c.ParamByName(QStringLiteral("PTOTALISS")).SetAsFloat(N.TotalIss);
    // Bound as text, unlike the amounts around it.
    c.ParamByName(QStringLiteral("PALIQUOTASISS")).SetAsString(N.AliquotasIss);
    c.ParamByName(QStringLiteral("PVALORISSRETIDO")).SetAsFloat(N.ValorIssRetido);
    c.ParamByName(QStringLiteral("PIRRF")).SetAsFloat(N.Irrf);
    c.ParamByName(QStringLiteral("PALIQIRRF")).SetAsFloat(N.AliqIrrf);
    c.ParamByName(QStringLiteral("PVLRRETPISCOFINS")).SetAsFloat(N.VlrRetPisCofins);
    c.ParamByName(QStringLiteral("POBSERVACAO")).SetAsMemo(N.Observacao);
    c.ParamByName(QStringLiteral("PDADOSADIC")).SetAsMemo(N.DadosAdic);
    c.ParamByName(QStringLiteral("PNOP")).SetAsString(N.Nop);
    c.ExecSQL();
}

// Stores the total it is given and does not compute it from the items. TOTALAPRAZO, which
// InsereNotaNFSeDocumento fills with the same amount, is not adjusted here.
void TNfsaidcDao::AtualizaTotalNF(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                  double TotalNF)
{
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE NFSAIDC SET NFSAIDC.TOTALNF = :TOTALNF "
                                           "WHERE NFSAIDC.CODEMPRESA = :CODEMPRESA AND NFSAIDC.NUMNF = :NUMNF "
                                           "AND NFSAIDC.SERIE = :SERIE"),
                            TCondicaoSQL({}, {{QStringLiteral("TOTALNF"), TotalNF},
                                              {QStringLiteral("CODEMPRESA"), CodEmpresa},
                                              {QStringLiteral("NUMNF"), NumNF},
                                              {QStringLiteral("SERIE"), Serie}}));
    q.ExecSQL();
}

// Used by the entry form (header, volume labels).
std::optional<TNfsaidcDao::TNotaDoPedido> TNfsaidcDao::NotaDoPedido(const QString& CodEmpresa,
                                                                    const QString& TipoPedido,
                                                                    const QString& CodPedido)
{
    // CANCELADO is not tested, so a cancelled invoice may be the one returned. The fields are
    // filled by position in the order NFS-e number, invoice number, series.
    const QVariantHash nota = db::PrimeiraLinha(conexao_,
                                                QStringLiteral("SELECT NUMERONFSE, NUMNF, SERIE FROM NFSAIDC WHERE "
                                                               "CODEMPRESA = :PCodEmpresa AND TIPOPEDIDO = :PTipoPedido "
                                                               "AND CODPEDIDO = :PCodPedido"),
                                                {{QStringLiteral("PCodEmpresa"), CodEmpresa},
                                                 {QStringLiteral("PTipoPedido"), TipoPedido},
                                                 {QStringLiteral("PCodPedido"), CodPedido}});
    if (nota.isEmpty())
        return std::nullopt;
    return TNotaDoPedido{db::comoTexto(nota.value(QStringLiteral("NUMERONFSE"))),
                         db::comoTexto(nota.value(QStringLiteral("NUMNF"))),
                         db::comoTexto(nota.value(QStringLiteral("SERIE")))};
}

// Invalid QVariant when the order has no invoice. Cancelled invoices are considered as well.
QVariant TNfsaidcDao::SistemaOrigemDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT SISTEMAORIGEM FROM NFSAIDC WHERE CODEMPRESA = :PCodEmpresa "
                                            "AND TIPOPEDIDO = :PTipoPedido AND CODPEDIDO = :PCodPedido"),
                             {{QStringLiteral("PCodEmpresa"), CodEmpresa},
                              {QStringLiteral("PTipoPedido"), TipoPedido},
                              {QStringLiteral("PCodPedido"), CodPedido}});
}

// Lists the invoices of a period for the labels; an empty client or number means no restriction by
// it. The bounds are used with the time of day they carry and both are included. The rows come in
// no fixed order, and an empty vector means that none matched.
std::vector<TNfsaidcDao::TNotaEtiqueta> TNfsaidcDao::NotasParaEtiquetas(const QString& CodEmpresa,
                                                                        const QDateTime& DataIni,
                                                                        const QDateTime& DataFim,
                                                                        const QString& CodCliente,
                                                                        const QString& NumNF)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT NUMNF, SERIE, DT_EMISSAO, QTDVOLUMES, CODCLIENTE FROM NFSAIDC")
            << QStringLiteral("WHERE CODEMPRESA = :PCODEMPRESA AND DT_EMISSAO BETWEEN :PDATAINI AND :PDATAFIM");
    // Each optional clause has a matching test at the binding below; changing one without the
    // other leaves a parameter unbound or binds one that the text does not name.
    if (!CodCliente.isEmpty())
        q.SQL() << QStringLiteral("AND CODCLIENTE = :PCODCLIENTE");
    if (!NumNF.isEmpty())
        q.SQL() << QStringLiteral("AND NUMNF = :PNUMNF");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PDATAINI")).SetAsDateTime(DataIni);
    q.ParamByName(QStringLiteral("PDATAFIM")).SetAsDateTime(DataFim);
    if (!CodCliente.isEmpty())
        q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    if (!NumNF.isEmpty())
        q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.Open();
    std::vector<TNotaEtiqueta> notas;
    // The values are listed in the order of TNotaEtiqueta's fields, since the braces fill them by
    // position.
    for (q.First(); !q.Eof(); q.Next())
        notas.push_back({q.FieldByName(QStringLiteral("NUMNF")).AsString(),
                         q.FieldByName(QStringLiteral("SERIE")).AsString(),
                         q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime(),
                         q.FieldByName(QStringLiteral("QTDVOLUMES")).AsFloat(),
                         q.FieldByName(QStringLiteral("CODCLIENTE")).AsString()});
    return notas;
}

// The invoice entry form's complements (entryform/specialdocs).

bool TNfsaidcDao::ClienteSituacaoENop(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                      QString& CodCliente, QString& Cancelado, QString& Nop)
{
    const QVariantHash nota = db::PrimeiraLinha(Conexao(),
                                                QStringLiteral("SELECT CODCLIENTE, CANCELADO, NOP FROM NFSAIDC WHERE "
                                                               "CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND "
                                                               "SERIE = :SERIE"),
                                                chaveNota(CodEmpresa, NumNf, Serie));
    // Without a row the three read empty.
    CodCliente = db::comoTexto(nota.value(QStringLiteral("CODCLIENTE"))).trimmed();
    // Taken over as stored; only the client code is trimmed. The outputs are overwritten even when
    // the method returns false.
    Cancelado = db::comoTexto(nota.value(QStringLiteral("CANCELADO")));
    Nop = db::comoTexto(nota.value(QStringLiteral("NOP")));
    return !nota.isEmpty();
}

// Deletes the header row alone; this statement does not touch the NFSAIDI lines. The result of
// ExecutarSql goes back to the caller, unlike in the update methods, which drop it.
int TNfsaidcDao::ExcluiNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("DELETE FROM NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                           {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNF}, {QStringLiteral("S"), Serie}});
}

// Keeps the row and marks it, so ExisteNota and RetornaUltimoNumero still see the invoice, while
// lookups that test CANCELADO leave it out. The cancellation date comes from the caller, not from
// the database clock.
void TNfsaidcDao::MarcaCancelada(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                 const QDateTime& Data)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE NFSAIDC SET CANCELADO = 'S', DT_CANCELAMENTO = :D WHERE CODEMPRESA = :E AND "
                                   "NUMNF = :N AND SERIE = :S"),
                    {{QStringLiteral("D"), Data},
                     {QStringLiteral("E"), CodEmpresa},
                     {QStringLiteral("N"), NumNF},
                     {QStringLiteral("S"), Serie}});
}
