/*
 * Decides the colours of sales lines and quote rows in the history grids, as plain functions of
 * the row's texts and flags. Only the invoiced and not invoiced colours come from the database;
 * the caller loads them first and hands them to the cell rule.
 */
#include "finance/history/cores_historico.h"

#include "refdata/cadastros/cores_pedidos.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The colours of the platform's notation the rules paint with.
constexpr quint32 clBlack = 0x000000;
constexpr quint32 clWhite = 0xFFFFFF;
// The notation keeps blue in the high byte and red in the low one, so 0xFF0000 is blue.
constexpr quint32 clBlue = 0xFF0000;
constexpr quint32 clHighlight = 0xFF00000D;
constexpr quint32 clInfoBk = 0xFF000018;

}  // namespace

TCoresVendas PCarregaCoresPedidos(TSQLConnection* Conexao)
{
    const TCoresPedidos::TCores cores = TCoresPedidos(Conexao).Le();
    return {cores.Faturado, cores.NaoFaturado};
}

bool PodeConfigurarCoresPedidos(const QString& Usuario)
{
    return Usuario == u"MESTRE"_s || Usuario == u"ADMIN"_s;
}

TCorCelula CorCelulaVenda(const QString& DevVenda, const QString& Faturado, bool Selecionada,
                          const TCoresVendas& Cores)
{
    TCorCelula c;
    const bool devolucao = DevVenda == u"S"_s;
    const bool faturado = Faturado == u"S"_s;
    const bool naoFaturado = Faturado == u"N"_s;
    if (Selecionada && (devolucao || faturado || naoFaturado))
        return {clHighlight, clWhite};
    if (devolucao)
        c = {clInfoBk, clBlack};
    // Runs after the return rule and replaces only the font: an invoiced return keeps the info
    // background but loses its black text.
    if (faturado)
        c.Fonte = Cores.FCorFaturado;
    else if (naoFaturado)
        c.Fonte = Cores.FCorNaoFaturado;
    return c;
}

std::optional<quint32> CorFundoOrcamento(bool UsaPreVenda, int OrcPreVenda, bool Selecionada)
{
    if (!UsaPreVenda || OrcPreVenda != 0)
        return std::nullopt;
    return Selecionada ? clBlue : kCorOrcamentoRotinaAntiga;
}
