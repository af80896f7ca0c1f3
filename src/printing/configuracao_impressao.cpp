/*
 * Supplies the constant lists the print set-up offers, and the system and workstation names under
 * which its rows are stored. Each list is built on the first call and then shared by reference, so
 * callers must copy it before changing it.
 */
#include "printing/configuracao_impressao.h"

#include "core/db/sql_query.h"
#include "core/instalacao/info_maquina.h"
#include "core/sessao/valores_login.h"

namespace configImpressao {

bool EhLocal(const QString& ConfigLocal)
{
    const QString c = ConfigLocal.trimmed();
    // Trimming comes first, so a value padded with blanks still matches the marker: "*DEFAULT*  "
    // is not local, "CAIXA1" is.
    return !c.isEmpty() && c != ConfigDefault;
}

QString SistemaAtual()
{
    const QString s = ValoresLogin().CodigoSistema;
    return s.isEmpty() ? QStringLiteral("KWF") : s;
}

QString NomeComputador()
{
    // The cut is part of the row key: names that agree in their first 15 characters share the same
    // local rows.
    return TInfoMaquina::get()->NomeComputador().left(15);
}

const QList<ItemLista>& ModelosImpressora()
{
    // The codes are spelled like the TPrinterName enumerators, but the order is the list's own:
    // the Canon is at position 1 here and has the value 7 there. Do not use a position as a model
    // number.
    static const QList<ItemLista> lista{
        {QStringLiteral("Impressora Padrão do Windows"), QString()},
        {QStringLiteral("Canon BJC4000"), QStringLiteral("pfCanonBJC4000")},
        {QStringLiteral("Família HP Deskjet 500"), QStringLiteral("pfDeskjet500")},
        {QStringLiteral("Família HP Deskjet 600"), QStringLiteral("pfDeskjet600")},
        {QStringLiteral("Emilia PS"), QStringLiteral("pfEmiliaPS")},
        {QStringLiteral("Epson 24 Agulhas"), QStringLiteral("pfEpson24pinos")},
        {QStringLiteral("Epson 9   Agulhas"), QStringLiteral("pfEpson9pinos")},
        {QStringLiteral("Epson Stylus C2"), QStringLiteral("pfEpsonStylusC2")},
        {QStringLiteral("Padrão IBM"), QStringLiteral("pfPadraoIBM")},
        {QStringLiteral("Rima"), QStringLiteral("pfRima")},
        {QStringLiteral("Bematech MP-4200 TH"), QStringLiteral("pfBematech")},
    };
    return lista;
}

const QList<ItemLista>& Portas()
{
    static const QList<ItemLista> lista = [] {
        // The lambda runs once and gives 1 + 9 + 4 = 14 entries.
        QList<ItemLista> l{{QStringLiteral("Impressora Padrão do Windows"), QString()}};
        for (int i = 1; i <= 9; ++i)
            l.append({QStringLiteral("LPT%1").arg(i), QStringLiteral("LPT%1").arg(i)});
        for (int i = 1; i <= 4; ++i)
            l.append({QStringLiteral("COM%1").arg(i), QStringLiteral("COM%1").arg(i)});
        return l;
    }();
    return lista;
}

const QList<ItemLista>& Compressoes()
{
    // These codes are the names noted beside slots 4, 0 and 2 of TCodigosImpressora; 10 c/pol has
    // no slot there.
    static const QList<ItemLista> lista{
        {QStringLiteral("Compressão em 10    c/pol"), QString()},
        {QStringLiteral("Compressão em 12    c/pol"), QStringLiteral("pElite12")},
        {QStringLiteral("Compressão em 17,5 c/pol"), QStringLiteral("pCompr175")},
        {QStringLiteral("Compressão em 20    c/pol"), QStringLiteral("pCompr20")},
    };
    return lista;
}

}  // namespace configImpressao
