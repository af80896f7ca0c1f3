/*
 * Checks the search filters for an issued invoice, proposes the CFOP that reverses an item's CFOP
 * and tests quantities against a multiple. The proposals accumulate in the object across calls, so
 * one object should serve one document.
 */
#include "invoicing/entrydialogs/selecao_nf_emitida_bo.h"

#include "core/db/condicao_sql.h"
#include "invoicing/entrydialogs/cfop_operacao_dao.h"

#include <cmath>

namespace {

bool dataVazia(const QString& Data)
{
    // A date field with only its mask trims down to the two slashes, which also counts as empty.
    const QString t = Data.trimmed();
    return t.isEmpty() || t == QLatin1String("/  /");
}

}  // namespace

TSelecaoNFEmitidaBO::TSelecaoNFEmitidaBO(TSQLConnection* Conexao, TModo Modo, QStringList CfopsDocumento)
    : conexao_(Conexao), modo_(Modo), cfopsDocumento_(std::move(CfopsDocumento))
{
}

QString TSelecaoNFEmitidaBO::ValidaFiltros(const QString& DataIni, const QString& DataFim, const QString& CodCliente,
                                           const QString& NumNF, const QString& Serie) const
{
    const bool semFiltro = dataVazia(DataIni) && dataVazia(DataFim) && CodCliente.trimmed().isEmpty() &&
                           NumNF.trimmed().isEmpty() && Serie.trimmed().isEmpty();
    if (semFiltro && modo_ != mdEntrega)
        return QStringLiteral("Informe pelo menos um filtro.");
    return {};
}

QString TSelecaoNFEmitidaBO::CFOPEstornoSugerido(const QString& CfopOrigem)
{
    const QString origem = CfopOrigem.trimmed();
    if (origem.isEmpty())
        return {};
    static const QString de = QStringLiteral("123567"), para = QStringLiteral("567123");
    // The two strings pair up by position: for "5102" the 5 is at index 3, where the other string
    // has 1, so the search uses "1%".
    const qsizetype i = de.indexOf(origem.at(0));
    const QString prefixo = i < 0 ? QString() : QString(para.at(i));
    TCondicaoSQL onde(QStringLiteral("TABELA = 'PEDIDOESTORNO' AND CAMPO = 'NFESTORNO' AND VALOR = '1'"));
    if (!prefixo.isEmpty()) {
        onde.Texto += QStringLiteral(" AND CFOP LIKE :PREFIXO");
        onde.Parametros.append({QStringLiteral("PREFIXO"), prefixo + QStringLiteral("%")});
    }
    const auto linha = TCfop_operacaoDAO(conexao_).Retornar(onde, QStringLiteral("ID"));
    if (!linha || linha->GetCfop().trimmed().isEmpty())
        return {};
    const QString cfop = linha->GetCfop().trimmed();
    // Only the list of new suggestions is filtered; the CFOP is returned even when it is already
    // known.
    if (!sugeridos_.contains(cfop) && !cfopsDocumento_.contains(cfop))
        sugeridos_.append(cfop);
    return cfop;
}

bool TSelecaoNFEmitidaBO::QuantidadeMultipla(double Quantidade, double Multiplo)
{
    if (Multiplo <= 0)
        return true;
    // The tolerance applies to the ratio: 0.3 / 0.1 falls just short of 3 and passes, while 0.25 /
    // 0.1 gives 2.5 and fails.
    const double vezes = Quantidade / Multiplo;
    return std::fabs(vezes - std::round(vezes)) < 0.0001;
}
