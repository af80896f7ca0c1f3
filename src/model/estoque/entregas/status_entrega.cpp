/*
 * Holds the fixed tables of delivery statuses and turns a group of them into text for an SQL list.
 * Each table is a function-local static, built on its first call and returned by const reference,
 * so callers share one read-only copy. The groups overlap: the waiting codes also belong to those
 * that leave a delivery not under way.
 */
#include "model/estoque/entregas/status_entrega.h"

namespace entregas {

// An empty list gives empty text, which Firebird rejects inside IN (), so pass at least one code.
QString ListaSql(const QStringList& Status)
{
    QStringList citados;
    for (const QString& s : Status)
        citados << QLatin1Char('\'') + s + QLatin1Char('\'');
    return citados.join(QLatin1Char(','));
}

const QStringList& Aguardando()
{
    static const QStringList lista{status::AguardandoRetirada, status::EmCarregamento};
    return lista;
}

const QStringList& EmTransporte()
{
    static const QStringList lista{status::AguardandoVeiculo, status::EmTransito};
    return lista;
}

const QStringList& Entregues()
{
    static const QStringList lista{status::RetiradaPeloCliente, status::Entregue};
    return lista;
}

const QStringList& ForaDoAndamento()
{
    // A code missing here counts as under way and blocks undoing a release, so a new status needs
    // a decision on this list. The empty status is not listed either; a "not in this list" test
    // must exclude it separately.
    static const QStringList lista{status::AguardandoRetirada, status::EmCarregamento, status::NaoEntregue,
                                   status::Cancelado, status::AguardandoOutraFilial, status::AComprar,
                                   status::EmSeparacao, status::TrocaNaoDevolvida,
                                   status::AguardandoBaixaAutomatica};
    return lista;
}

const QList<TPrimeiroStatus>& PrimeirosStatus()
{
    // "D" has no row, and neither has "R", so a failed lookup does not tell "no status" from the
    // default "01"; the caller must separate them.
    static const QList<TPrimeiroStatus> tabela{
        {tipo::Entrega, status::EmCarregamento},
        {tipo::OutraFilial, status::AguardandoOutraFilial},
        {tipo::AComprar, status::AComprar},
    };
    return tabela;
}

const QList<TStatusEntrega>& PCarregaStatusEntrega()
{
    // Blue comes first in the colour texts: "$00FFD7D7" is blue FF, green D7, red D7. Six-digit
    // texts and colour names occur too, so a reader must accept all three forms.
    static const QList<TStatusEntrega> tabela{
        {status::AguardandoRetirada, QStringLiteral("AGUARDANDO RETIRADA PELO CLIENTE"), QStringLiteral("$00DFFFDF")},
        {status::EmCarregamento, QStringLiteral("MERCADORIA EM CARREGAMENTO"), QStringLiteral("clWhite")},
        {status::AguardandoVeiculo, QStringLiteral("AGUARDANDO LIBERAÇÃO DE VEÍCULO"), QStringLiteral("$E9E8FF")},
        {status::EmTransito, QStringLiteral("MERCADORIA EM TRANSITO"), QStringLiteral("$00CCE6FF")},
        {status::RetiradaPeloCliente, QStringLiteral("MERCADORIA RETIRADA PELO CLIENTE"), QStringLiteral("$E9E8FF")},
        {status::Entregue, QStringLiteral("MERCADORIA ENTREGUE"), QStringLiteral("$E9E8FF")},
        {status::EntregueParcialmente, QStringLiteral("MERCADORIA ENTREGUE PARCIALMENTE"), QStringLiteral("$E9E8FF")},
        {status::NaoEntregue, QStringLiteral("MERCADORIA NÃO ENTREGUE"), QStringLiteral("$E9E8FF")},
        {status::Cancelado, QStringLiteral("DOCUMENTO CANCELADO/DEVOLVIDO PELO CLIENTE"), QStringLiteral("$E9E8FF")},
        {status::AguardandoOutraFilial, QStringLiteral("AGUARDANDO RETIRADA EM OUTRA FILIAL"), QStringLiteral("$00FFD7D7")},
        {status::AComprar, QStringLiteral("MERCADORIA A COMPRAR"), QStringLiteral("$00FFD5FF")},
        {status::EmSeparacao, QStringLiteral("MERCADORIA DE SEPARAÇÃO"), QStringLiteral("$00D5FFFF")},
        {status::TrocaNaoDevolvida, QStringLiteral("ITEM DE TROCA NÃO DEVOLVIDO"), QStringLiteral("$008AB6D7")},
        {status::TrocaDevolvida, QStringLiteral("ITEM DE TROCA DEVOLVIDO"), QStringLiteral("$0062D99A")},
        {status::AguardandoBaixaAutomatica, QStringLiteral("AGUARDANDO BAIXA AUTOMÁTICA"), QStringLiteral("clSkyBlue")},
    };
    return tabela;
}

}  // namespace entregas
