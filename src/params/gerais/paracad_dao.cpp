/*
 * Reads and writes the installation's general parameters. Load, insert and full update go through
 * the inherited column mapping of the model, while the narrower writers name just the columns they
 * set, so a screen saving its own switches leaves the others alone. The updates carry no condition
 * and so reach every row.
 */
#include "params/gerais/paracad.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace {

const QString kDaoParacad = QStringLiteral("TParacadDao");

}  // namespace

TParacadDao::TParacadDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARACAD")) {}

std::unique_ptr<TParacad> TParacadDao::Busca()
{
    return Primeiro();
}

bool TParacadDao::Inserir(const TParacad& Paracad)
{
    try {
        // The inserted row count becomes the answer: 1 gives true, 0 gives false.
        return InserirCompleto(Paracad) > 0;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("inserir"), kDaoParacad, e, true);
    }
}

bool TParacadDao::Atualizar(const TParacad& Paracad)
{
    try {
        // No condition: the table holds the installation's one row.
        return AtualizarCompleto(Paracad) > 0;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("atualizar"), kDaoParacad, e, true);
    }
}

bool TParacadDao::NaoChecaIntegracao()
{
    // Asked first because selecting a column the table lacks would raise a database error instead
    // of answering false.
    if (!TemColuna(QStringLiteral("NAOCHECAINTEG")))
        return false;
    TSQLQuery& q = Consulta(QStringLiteral("SELECT NAOCHECAINTEG FROM PARACAD"));
    q.Open();
    // The emptiness test comes first so that no field is read without a row. Trimming lets a
    // padded "S " count as set, while "N" or a blank gives false. The value is taken before Close
    // ends the result.
    const bool naoChecar = !q.IsEmpty() && q.Fields(0).AsString().trimmed() == QLatin1String("S");
    q.Close();
    return naoChecar;
}

int TParacadDao::GravaCadastroProduto(const TParacad& Paracad)
{
    const TParacad& p = Paracad;
    // All nine columns are written from the object as it stands, so it should come from a loaded
    // row: a newly built one would set DECIMAISPRECOCUSTO to 0 and blank CODMOEDADOLAR.
    return AtualizarColunas({
        {QStringLiteral("USACONVERSAOPRECOETQ"), p.GetUsaConversaoPrecoEtq()},
        {QStringLiteral("CODMOEDADOLAR"), p.GetCodmoedadolar()},
        {QStringLiteral("DECIMAISPRECOCUSTO"), p.GetDecimaisprecocusto()},
        {QStringLiteral("TRIBUTACAOICMSEMPRESA"), p.GetTributacaoicmsempresa()},
        {QStringLiteral("DADOSESTATISTICOSIPINFENT"), p.GetDadosestatisticosipinfent()},
        {QStringLiteral("CALCPVMEDIOCUSTO"), p.GetCalcpvmediocusto()},
        {QStringLiteral("PESQUISAMOSTRAFOTOPROD"), p.GetPesquisamostrafotoprod()},
        {QStringLiteral("LOCALIZAPRODUTOPOREMPRESA"), p.GetLocalizaprodutoporempresa()},
        {QStringLiteral("EXIBEPRECOCUSTOULTIMASENTRADAS"), p.GetExibePrecoCustoUltimasEntradas() ? 1 : 0},
    });
}

void TParacadDao::GravaHistMedia3Meses(const QString& Valor)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE PARACAD SET PARACAD.HISTMEDIA3MESES = :PHistMedia3Meses");
    q.ParamByName(QStringLiteral("PHistMedia3Meses")).SetAsString(Valor);
    q.ExecSQL();
}

void TParacadDao::GravaCoresPedidos(const QString& CorFaturado, const QString& CorNaoFaturado)
{
    // Both colours go in one statement, so a failure cannot leave one changed and the other not.
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE PARACAD SET PARACAD.COR_PEDIDOFATURADO = :PCOR_PEDIDOFATURADO, "
                              "PARACAD.COR_PEDIDONAOFATURADO = :PCOR_PEDIDONAOFATURADO");
    q.ParamByName(QStringLiteral("PCOR_PEDIDOFATURADO")).SetAsString(CorFaturado);
    q.ParamByName(QStringLiteral("PCOR_PEDIDONAOFATURADO")).SetAsString(CorNaoFaturado);
    q.ExecSQL();
}

int TParacadDao::GravaColunas(const QList<QPair<QString, QVariant>>& Valores)
{
    return AtualizarColunas(Valores);
}
