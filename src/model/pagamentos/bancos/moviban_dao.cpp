#include "model/pagamentos/bancos/moviban_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/texto/conversao_texto.h"
#include "model/pagamentos/falha_escrita.h"

namespace {

constexpr const char* kDao = "TMovibanDao";

// A movement written without an origin branch may hold NULL or an empty
// text there (a new row's origin is empty): both mean "none".
const QString kDaOrigem = QStringLiteral(
    "(CODEMPRESAORIGEM IS NULL OR CODEMPRESAORIGEM = '' OR CODEMPRESAORIGEM = :CODEMPRESAORIGEM)");

TCondicaoSQL doDocumento(const QString& CodEmpresa, const QString& NumDocOrig, const QString& CodEmpresaOrigem)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG AND ") + kDaOrigem,
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("NUMDOCORIG"), NumDocOrig},
                         {QStringLiteral("CODEMPRESAORIGEM"), CodEmpresaOrigem}});
}

// The bank row's columns in the order of the table, with parameters named P
// plus the column.
const QStringList kColunasMoviBan = {
    QStringLiteral("CodEmpresa"), QStringLiteral("CodBanco"),    QStringLiteral("CodAgen"),
    QStringLiteral("Conta"),      QStringLiteral("DataMov"),     QStringLiteral("NumOrd"),
    QStringLiteral("TipoLanc"),   QStringLiteral("NumDoc"),      QStringLiteral("DC"),
    QStringLiteral("ValorMov"),   QStringLiteral("Conciliado"),  QStringLiteral("LancAvulso"),
    QStringLiteral("CodMoeda"),   QStringLiteral("CC"),          QStringLiteral("NumBord"),
    QStringLiteral("NumOrd2"),    QStringLiteral("CtContab"),    QStringLiteral("Historico"),
    QStringLiteral("DataHora"),   QStringLiteral("CentroCusto"), QStringLiteral("CodEmpresaOrigem"),
    QStringLiteral("RotinaDeOrigem")};

void preencherMoviBan(TSQLQuery& q, const TMovibanDao::TLancamentoBanco& v)
{
    const auto p = [&q](const char* coluna) -> TParam& { return q.ParamByName(QStringLiteral("P") + QLatin1String(coluna)); };
    p("CodEmpresa").SetAsString(v.CodEmpresa);
    p("CodBanco").SetAsString(v.CodBanco);
    p("CodAgen").SetAsString(v.CodAgen);
    p("Conta").SetAsString(v.Conta);
    p("DataMov").SetAsDateTime(v.DataMov);
    p("NumOrd").SetAsString(v.NumOrd);
    p("TipoLanc").SetAsString(v.TipoLanc);
    p("NumDoc").SetAsString(v.NumDoc);
    p("DC").SetAsString(v.DC);
    p("ValorMov").SetAsFloat(v.ValorMov);
    p("Conciliado").SetAsString(v.Conciliado);
    p("LancAvulso").SetAsString(v.LancAvulso);
    p("CodMoeda").SetAsString(v.CodMoeda);
    p("CC").SetAsString(v.CC);
    p("NumBord").SetAsString(v.NumBord);
    p("NumOrd2").SetAsString(v.NumOrd2);
    if (v.CtContab.isNull())
        p("CtContab").Clear();
    else
        p("CtContab").SetAsInteger(v.CtContab.toInt());
    p("Historico").SetAsString(v.Historico);
    p("DataHora").SetAsDateTime(v.DataHora);
    p("CentroCusto").SetAsString(v.CentroCusto);
    p("CodEmpresaOrigem").SetAsString(v.CodEmpresaOrigem);
    p("RotinaDeOrigem").SetAsString(v.RotinaDeOrigem);
}

}  // namespace

TMovibanDao::TMovibanDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MOVIBAN"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("CODBANCO"), QStringLiteral("CODAGEN"),
                  QStringLiteral("CONTA"), QStringLiteral("DATAMOV"), QStringLiteral("NUMORD")})
{
}

std::unique_ptr<TColMoviban> TMovibanDao::lista(TSQLQuery& Query)
{
    auto movimentos = std::make_unique<TColMoviban>(true);
    if (Acrescentar(*movimentos, Query) == 0)
        return nullptr;
    return movimentos;
}

std::unique_ptr<TColMoviban> TMovibanDao::RetornarLista(const QString& CodEmpresa, const QString& NumDocOrig,
                                                        const QString& CodEmpresaOrigem)
{
    return lista(Selecao(doDocumento(CodEmpresa, NumDocOrig, CodEmpresaOrigem), {}));
}

std::unique_ptr<TMoviban> TMovibanDao::Retornar(const QString& CodEmpresa, const QString& CodEmpresaOrigem,
                                                const QString& NumDocOrig)
{
    return Primeiro(doDocumento(CodEmpresa, NumDocOrig, CodEmpresaOrigem));
}

std::unique_ptr<TColMoviban> TMovibanDao::RetornarListaFiltro(const TCondicaoSQL& Filtro)
{
    const TCondicaoSQL onde = Filtro.Texto.trimmed().isEmpty() ? TCondicaoSQL() : Filtro;
    return lista(Consulta(ComCondicao(QStringLiteral("SELECT * FROM MOVIBAN"), onde), onde));
}

bool TMovibanDao::Inserir(const TMoviban& Moviban)
{
    try {
        InserirModelo(const_cast<TMoviban*>(&Moviban));
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDao, e);
    }
    return true;
}

void TMovibanDao::Excluir(const QString& CodEmpresa, const QString& CodEmpresaOrigem, const QString& CodBanco,
                          const QString& CodAgen, const QString& Conta, const QDate& DataMov, const QString& NumOrd)
{
    excluir(CodEmpresa, CodEmpresaOrigem, CodBanco, CodAgen, Conta, DataMov, NumOrd);
}

void TMovibanDao::Excluir(const QString& CodEmpresa, const QString& CodEmpresaOrigem, const QString& CodBanco,
                          const QString& CodAgen, const QString& Conta, const QString& NumOrd)
{
    excluir(CodEmpresa, CodEmpresaOrigem, CodBanco, CodAgen, Conta, std::nullopt, NumOrd);
}

void TMovibanDao::excluir(const QString& CodEmpresa, const QString& CodEmpresaOrigem, const QString& CodBanco,
                          const QString& CodAgen, const QString& Conta, const std::optional<QDate>& DataMov,
                          const QString& NumOrd)
{
    try {
        QList<QPair<QString, QVariant>> valores{{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                {QStringLiteral("CODBANCO"), CodBanco},
                                                {QStringLiteral("CODAGEN"), CodAgen},
                                                {QStringLiteral("CONTA"), Conta},
                                                {QStringLiteral("NUMORD"), NumOrd},
                                                {QStringLiteral("CODEMPRESAORIGEM"), CodEmpresaOrigem}};
        if (DataMov)
            valores.append({QStringLiteral("DATAMOV"), *DataMov});
        Consulta(QStringLiteral("DELETE FROM MOVIBAN WHERE CODEMPRESA = :CODEMPRESA AND CODBANCO = :CODBANCO "
                                "AND CODAGEN = :CODAGEN AND CONTA = :CONTA AND NUMORD = :NUMORD AND ")
                     + (DataMov ? QStringLiteral("DATAMOV = :DATAMOV AND ") : QString()) + kDaOrigem,
                 TCondicaoSQL({}, valores))
            .ExecSQL();
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDao, e);
    }
}

QVariant TMovibanDao::DepositoDoDia(const QString& CodEmpresaOrigem, const QString& NumDocOrig, const QVariant& Data)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 VALORMOV FROM MOVIBAN WHERE CODEMPRESAORIGEM = :E AND "
                                           "NUMDOCORIG = :O AND DATAMOV = :D AND VALORMOV > 0"));
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresaOrigem);
    q.ParamByName(QStringLiteral("O")).SetAsString(NumDocOrig);
    if (Data.isValid())
        q.ParamByName(QStringLiteral("D")).SetAsDateTime(Data.toDateTime());
    else
        q.ParamByName(QStringLiteral("D")).Clear();
    return db::PrimeiroValor(q);
}

double TMovibanDao::SomaDaOrigem(const QString& NumDocOrig)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT SUM(VALORMOV) FROM MOVIBAN WHERE NUMDOCORIG = :P");
    q.ParamByName(QStringLiteral("P")).SetAsString(NumDocOrig);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
}


void TMovibanDao::prepararInsercao(TSQLQuery& Query, const QStringList& Colunas)
{
    QStringList parametros;
    for (const QString& c : Colunas)
        parametros << QStringLiteral(":P") + c;
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("Insert Into MoviBan (") + Colunas.join(QStringLiteral(", ")) + QLatin1Char(')')
                << QStringLiteral("Values (") + parametros.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void TMovibanDao::InsereNaConsulta(TSQLQuery& Consulta, const TLancamentoBanco& Lancamento)
{
    prepararInsercao(Consulta, kColunasMoviBan);
    preencherMoviBan(Consulta, Lancamento);
    Consulta.ExecSQL();
}

void TMovibanDao::InsereComDocumentoOrigem(const TLancamentoBanco& Lancamento, const QString& NumDocOrig,
                                           bool RefDeposito)
{
    TSQLQuery q(Conexao());
    prepararInsercao(q, QStringList(kColunasMoviBan) << QStringLiteral("NumDocOrig") << QStringLiteral("RefDeposito"));
    preencherMoviBan(q, Lancamento);
    q.ParamByName(QStringLiteral("PNumDocOrig")).SetAsString(NumDocOrig);
    q.ParamByName(QStringLiteral("PRefDeposito")).SetAsInteger(RefDeposito ? 1 : 0);
    q.ExecSQL();
}

void TMovibanDao::AbreLocalizacao(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodBanco,
                                  const QString& CodAgen, const QString& Conta, const QString& DataMov,
                                  const QString& NumOrd, const QString& TipoLanc, const QString& NumDoc)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral(" Select * from MoviBan ") << QStringLiteral(" Where CodBanco = :PCodBanco ")
                << QStringLiteral(" And CodAgen = :PCodAgen ") << QStringLiteral(" And Conta = :PConta ");
    QList<QPair<QString, QVariant>> valores = {{QStringLiteral("PCodBanco"), CodBanco},
                                               {QStringLiteral("PCodAgen"), CodAgen},
                                               {QStringLiteral("PConta"), Conta}};
    auto condicao = [&](const QString& valor, const QString& coluna, const QVariant& vinculado) {
        if (valor.isEmpty())
            return;
        Query.SQL() << QStringLiteral(" And %1 = :P%1 ").arg(coluna);
        valores.append({QStringLiteral("P") + coluna, vinculado});
    };
    condicao(CodEmpresa, QStringLiteral("CodEmpresa"), CodEmpresa);
    condicao(DataMov, QStringLiteral("DataMov"),
             DataMov.isEmpty() ? QVariant() : QVariant(conversaoTexto::converterData(DataMov).startOfDay()));
    condicao(NumOrd, QStringLiteral("NumOrd"), NumOrd);
    condicao(TipoLanc, QStringLiteral("TipoLanc"), TipoLanc);
    condicao(NumDoc, QStringLiteral("NumDoc"), NumDoc);
    for (const auto& [nome, valor] : valores)
        Query.ParamByName(nome).Value = valor;
    Query.Open();
}

std::unique_ptr<TColMoviban> TMovibanDao::RetornarDoDocumentoOrigem(const QString& NumDocOrig,
                                                                    const QString& CodEmpresaOrigem,
                                                                    bool SoPagamentoDigital)
{
    const TCondicaoSQL onde(SoPagamentoDigital
                                ? QStringLiteral("NUMDOCORIG = :NUMDOCORIG AND CODEMPRESAORIGEM = :ORIGEM "
                                                 "AND IDPAGAMENTODIGITAL > 0")
                                : QStringLiteral("NUMDOCORIG = :NUMDOCORIG AND CODEMPRESAORIGEM = :ORIGEM"),
                            {{QStringLiteral("NUMDOCORIG"), NumDocOrig}, {QStringLiteral("ORIGEM"), CodEmpresaOrigem}});
    return lista(Consulta(ComCondicao(QStringLiteral("SELECT * FROM MOVIBAN"), onde), onde));
}

void TMovibanDao::ExcluirMovimento(const QString& CodEmpresa, const QString& CodBanco, const QString& CodAgen,
                                   const QString& Conta, const QString& NumOrd)
{
    Consulta(QStringLiteral("DELETE FROM MOVIBAN WHERE CODEMPRESA = :CODEMPRESA AND CODBANCO = :CODBANCO "
                            "AND CODAGEN = :CODAGEN AND CONTA = :CONTA AND NUMORD = :NUMORD"),
             TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                               {QStringLiteral("CODBANCO"), CodBanco},
                               {QStringLiteral("CODAGEN"), CodAgen},
                               {QStringLiteral("CONTA"), Conta},
                               {QStringLiteral("NUMORD"), NumOrd}}))
        .ExecSQL();
}
