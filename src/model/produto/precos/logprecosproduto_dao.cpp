/*
 * Compares the new prices of a product, or of one of its units of sale, with the stored ones and
 * logs each difference. Both registering methods follow one path: check that the table exists,
 * read the stored prices, close the query, prepare a base row and hand it to registrar once per
 * changed price. Registrar completes that row and inserts it under a fresh generator number, so
 * one object serves the whole call.
 */
#include "model/produto/precos/logprecosproduto_dao.h"

#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/arredondamento.h"
#include "params/dao_parametros.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

#include <array>

namespace {

const QString kDaoLogPrecos = QStringLiteral("TLogprecosprodutoDao");

// "hh:mm" of the local time.
QString horaAtual()
{
    return relogio::agora().time().toString(QStringLiteral("hh:mm:ss")).left(5);
}

// The row's fields that every row of one call shares.
TLogprecosproduto linhaBase(const QString& CodEmpresa, const QString& CodProd, const QString& Usuario)
{
    TLogprecosproduto log;
    log.SetCodempresa(CodEmpresa);
    log.SetCodprod(CodProd);
    // The date is kept at midnight; the time of day goes to Horaalteracao when each row is
    // registered.
    log.SetDataalteracao(QDateTime(relogio::hoje(), QTime(0, 0)));
    log.SetUsuario(Usuario);
    return log;
}

}  // namespace

TLogprecosprodutoDao::TLogprecosprodutoDao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("LOGPRECOSPRODUTO"), {QStringLiteral("ID")})
{
}

// The inner join makes a product without a COMPPROD row in the branch return nothing, which the
// caller takes as nothing to log.
QString TLogprecosprodutoDao::SQLPrecosProduto()
{
    return QStringLiteral("SELECT PRODUTO.PRECO, PRODUTO.PRECO2, PRODUTO.PRECO3, PRODUTO.PRECO4,"
                          " PRODUTO.PRECOPROMO, COMPPROD.PRECOCUSTO, COMPPROD.CODEMPRESA"
                          " FROM PRODUTO"
                          " INNER JOIN COMPPROD ON COMPPROD.CODPROD = PRODUTO.CODPROD"
                          " AND COMPPROD.CODEMPRESA = :CODEMPRESA"
                          " WHERE PRODUTO.CODPROD = :CODPROD");
}

QString TLogprecosprodutoDao::SQLPrecosFilial(bool TodasEmpresas)
{
    QString texto = QStringLiteral("SELECT DISTINCT PRECOFILIAL.PRECO, PRECOFILIAL.CODPROD, PRECOFILIAL.PRECO2,"
                                   " PRECOFILIAL.PRECO3, PRECOFILIAL.PRECO4, PRECOFILIAL.PRECOPROMO,"
                                   " COMPPROD.PRECOCUSTO, PRECOFILIAL.CODEMPRESA"
                                   " FROM PRODUTO"
                                   " INNER JOIN COMPPROD ON COMPPROD.CODPROD = PRODUTO.CODPROD"
                                   " INNER JOIN PRECOFILIAL ON PRECOFILIAL.CODPROD = PRODUTO.CODPROD"
                                   " WHERE PRODUTO.CODPROD = :CODPROD");
    // The joins match on the product alone, so both tables must be held to the branch; with one
    // left free, a branch's prices could be paired with another branch's cost.
    if (!TodasEmpresas)
        texto += QStringLiteral(" AND PRECOFILIAL.CODEMPRESA = :CODEMPRESA AND COMPPROD.CODEMPRESA = :CODEMPRESA");
    return texto;
}

QString TLogprecosprodutoDao::SQLPrecosUnidade()
{
    return QStringLiteral("SELECT PRODUNID.CODPROD, PRODUNID.PRECO, PRODUNID.PRECO2, PRODUNID.PRECO3,"
                          " PRODUNID.PRECO4"
                          " FROM PRODUTO"
                          " INNER JOIN PRODUNID ON PRODUNID.CODPROD = PRODUTO.CODPROD"
                          " WHERE PRODUNID.CODPROD = :CODPROD AND PRODUNID.UNIDADE = :UNIDADE");
}

// The parameters bear the names of TLogprecosproduto's properties, differing at most in case; a
// column added here needs its property there.
QString TLogprecosprodutoDao::SQLInsert()
{
    return QStringLiteral("INSERT INTO LOGPRECOSPRODUTO (ID, CODEMPRESA, CODPROD, HORAALTERACAO, DATAALTERACAO,"
                          " TIPOPRECO, USUARIO, PRECO, PERCENTUALDIFERENCA, PRECOANTERIOR, UNIDADEPRODUTO,"
                          " LOTEPRODUTO, OBSERVACAO)"
                          " VALUES (:Id, :Codempresa, :Codprod, :Horaalteracao, :Dataalteracao, :Tipopreco,"
                          " :usuario, :Preco, :PercentualDiferenca, :PrecoAnterior, :UnidadeProduto,"
                          " :LoteProduto, :OBSERVACAO)");
}

double TLogprecosprodutoDao::PercentualDiferenca(double PrecoNovo, double PrecoAnterior)
{
    // Keeps an old price of zero or less out of the division below.
    if (PrecoAnterior <= 0)
        return 100;
    const double novo = FTruncaDecimais(4, PrecoNovo);
    const double anterior = FTruncaDecimais(4, PrecoAnterior);
    // The sign shows the direction: from 10 to 12.5 gives 25, from 12 to 9 gives -25.
    return FArredondaFormato(2, (novo - anterior) / anterior * 100);
}

int TLogprecosprodutoDao::ProximoId()
{
    // Firebird generators work outside transactions, so a number taken here stays used even if the
    // insert fails or is rolled back, and the IDs may have gaps. RDB$DATABASE holds a single row,
    // so the generator advances once.
    TSQLQuery& q =
        Consulta(QStringLiteral("Select Gen_ID(GEN_LOGPRECOSPRODUTO,1) as CodID from RDB$DATABASE"));
    q.Open();
    const int id = q.FieldByName(QStringLiteral("CodID")).AsInteger();
    q.Close();
    return id;
}

bool TLogprecosprodutoDao::ExisteTabela()
{
    return parametros::ExisteTabela(Conexao(), Tabela());
}

bool TLogprecosprodutoDao::Inserir(TLogprecosproduto& Log)
{
    // The number is fetched inside the try, so a generator failure is raised with the same message
    // as a failed insert. Failure never comes back as false: the catch ends in FalhaDeGravacao,
    // which raises.
    try {
        Log.SetId(ProximoId());
        parametros::Executar(Consulta(SQLInsert()), Mapeamento(), &Log, {});
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("inserir"), kDaoLogPrecos, e, true);
    }
}

// Overwrites every field that varies between the rows of one call, leaving branch, product, user,
// remark and unit as the caller set them. The result of Inserir needs no check because a failure
// raises.
void TLogprecosprodutoDao::registrar(TLogprecosproduto& Log, const QString& Tipo, double Novo, double Anterior)
{
    Log.SetHoraalteracao(horaAtual());
    Log.SetPreco(Novo);
    Log.SetTipopreco(Tipo);
    Log.SetPrecoAnterior(Anterior);
    Log.SetPercentualDiferenca(PercentualDiferenca(Novo, Anterior));
    Inserir(Log);
}

void TLogprecosprodutoDao::RegistraAlteracaoPrecos(const QString& CodEmpresa, const QString& CodProd,
                                                   const QString& Usuario, double Preco, double Preco2,
                                                   double Preco3, double Preco4, double PrecoPromo,
                                                   double PrecoCusto, const QString& Observacao,
                                                   bool TodasEmpresas)
{
    if (!ExisteTabela())
        return;
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    const bool porFilial = parafat && parafat->GetPrecoporfilial().trimmed() == QLatin1String("S");
    TCondicaoSQL valores({}, {{QStringLiteral("CODPROD"), CodProd}});
    // The branch is bound only when the chosen statement has that parameter; the per-branch
    // statement for all branches is the one without it.
    if (!porFilial || !TodasEmpresas)
        valores.Parametros.append({QStringLiteral("CODEMPRESA"), CodEmpresa});
    TSQLQuery& q = Consulta(porFilial ? SQLPrecosFilial(TodasEmpresas) : SQLPrecosProduto(), valores);
    q.Open();
    if (q.IsEmpty()) {
        q.Close();
        return;
    }
    struct Comparacao {
        const char* tipo;
        const char* coluna;
        double novo;
        double armazenado = 0;
    };
    // The array's order is the order of the log rows, and each column name must exist in both
    // SQLPrecosProduto and SQLPrecosFilial.
    std::array<Comparacao, 6> precos{{{"1", "PRECO", Preco},
                                      {"2", "PRECO2", Preco2},
                                      {"3", "PRECO3", Preco3},
                                      {"4", "PRECO4", Preco4},
                                      {"P", "PRECOPROMO", PrecoPromo},
                                      {"C", "PRECOCUSTO", PrecoCusto}}};
    // Only the first row returned is read. The values are copied out so that the query can be
    // closed before the inserts, which obtain their own statements through Consulta.
    for (Comparacao& c : precos)
        c.armazenado = q.FieldByName(QLatin1String(c.coluna)).AsFloat();
    q.Close();

    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    const int decimaisCusto = paracad ? paracad->GetDecimaisprecocusto() : 0;
    TLogprecosproduto log = linhaBase(CodEmpresa, CodProd, Usuario);
    log.SetObservacao(Observacao);
    // With two cost decimals, a stored cost of 10.456 is compared as 10.45: receiving 10.45 logs
    // nothing, while 10.46 logs a row with 10.456 as the old price. A new price of 0 does count as
    // a change, so 10 lowered to 0 is logged with -100.
    for (const Comparacao& c : precos) {
        const bool custo = *c.tipo == 'C';
        // The cost is compared as the register shows it, with the
        // installation's cost decimals, and logged as it was stored.
        const double comparado = custo ? FTruncaDecimais(decimaisCusto, c.armazenado) : c.armazenado;
        if (c.novo != comparado && c.novo > -1)
            registrar(log, QLatin1String(c.tipo), c.novo, c.armazenado);
    }
}

void TLogprecosprodutoDao::RegistraAlteracaoPrecosUnidade(const QString& CodEmpresa, const QString& CodProd,
                                                          const QString& Usuario, const QString& Unidade,
                                                          double Preco, double Preco2, double Preco3,
                                                          double Preco4)
{
    if (!ExisteTabela())
        return;
    // Unit prices are looked up by product and unit only; the branch merely goes into the log row.
    TSQLQuery& q =
        Consulta(SQLPrecosUnidade(), {{}, {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("UNIDADE"), Unidade}}});
    q.Open();
    const std::array<double, 4> novos{Preco, Preco2, Preco3, Preco4};
    // Stays at zeros when the unit has no row yet, so its first prices are logged with an old
    // price of 0 and a difference of 100.
    std::array<double, 4> armazenados{};
    const bool existe = !q.IsEmpty();
    if (existe) {
        armazenados = {q.FieldByName(QStringLiteral("PRECO")).AsFloat(),
                       q.FieldByName(QStringLiteral("PRECO2")).AsFloat(),
                       q.FieldByName(QStringLiteral("PRECO3")).AsFloat(),
                       q.FieldByName(QStringLiteral("PRECO4")).AsFloat()};
    }
    q.Close();

    TLogprecosproduto log = linhaBase(CodEmpresa, CodProd, Usuario);
    log.SetUnidadeProduto(Unidade);
    // Index 0 is logged as "U1" and index 3 as "U4". Unlike the product's own prices, a unit price
    // set to 0 leaves no row.
    for (size_t i = 0; i < novos.size(); ++i) {
        // A new unit logs every price it is given, each against no old one.
        if (novos[i] > 0 && (!existe || novos[i] != armazenados[i]))
            registrar(log, QStringLiteral("U%1").arg(i + 1), novos[i], armazenados[i]);
    }
}
