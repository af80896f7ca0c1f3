/*
 * Turns an item's CST into its situation number, uses that number to filter the relief reasons,
 * and decides whether the reason picked calls for the SUFRAMA warning. It keeps no state, and a
 * CST whose situation digits cannot be read raises before any reason is looked up.
 */
#include "invoicing/dialogs/taxes/inf_motivo_desoneracao_bo.h"

#include "core/db/condicao_sql.h"
#include "core/funcoes/excecao.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/pedidos/parceiros/clientes/cliente.h"

int TInfMotivoDesoneracaoBO::SituacaoCST(const QString& CST)
{
    bool ok = false;
    // The first character is skipped: "040" gives 40. A text of one character leaves nothing to
    // convert and raises too.
    const int situacao = CST.mid(1, 2).trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'") + CST.mid(1, 2) + QStringLiteral("' is not a valid integer value"));
    return situacao;
}

QList<TInfMotivoDesoneracaoBO::TMotivo> TInfMotivoDesoneracaoBO::Motivos(const QString& CST)
{
    // "020" looks for "20" and "040" for "40" inside the reason's CST list.
    const TCondicaoSQL filtro(QStringLiteral("WHERE MOTIVO_DESONERACAO.CODIGOS_TRIBUTARIOS CONTAINING :SITUACAO"),
                              {{QStringLiteral("SITUACAO"), QString::number(SituacaoCST(CST))}});
    QList<TMotivo> motivos;
    const auto lidos = TMotivoDesoneracaoController::get()->RetornaMotivos(filtro);
    if (!lidos)
        return motivos;
    for (int i = 0; i < lidos->Count(); ++i) {
        const TMotivoDesoneracao* m = lidos->GetItem(i);
        motivos.append({m->GetCodigoMotivo(), m->GetDescricaoMotivo()});
    }
    return motivos;
}

bool TInfMotivoDesoneracaoBO::FaltaInscricaoSuframa(const QString& Descricao, const TCliente* Cliente)
{
    // The match is case-sensitive, so only "SUFRAMA" in capitals counts. A registration made of
    // blanks is treated as missing.
    return Cliente && Descricao.contains(QLatin1String("SUFRAMA")) && Cliente->GetInscricaoSUFRAMA().trimmed().isEmpty();
}

QString TInfMotivoDesoneracaoBO::AvisoSuframa()
{
    // Lines break only at each \r; the adjacent literals are joined into one text.
    return QStringLiteral(
        "A inscrição SUFRAMA não está cadastrada para o cliente indicado nesta nota.\rIsso ocasionará a rejeição da "
        "nota pela SEFAZ.\r\rA inscrição SUFRAMA pode ser inserida no cadastro de clientes, na aba "
        "\"Complementares\",\rmas apenas para clientes que pertençam aos estados: AC - Acre, AM - Amazonas, RO - "
        "Rondônia,\rRR - Roraima ou AP - Amapá (em Amapá, só para os municípios Macapá e Santana).");
}
