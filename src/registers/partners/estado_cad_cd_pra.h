#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

// What the payment terms register keeps while it is open: the mode letter
// ("", "I", "A", "E", "C", "P"), whether the row on screen was reached by a
// search or a consultation, the text typed ahead in the search grid, the
// last key pressed (0 after each release), the sale type remembered from
// the shown row, the installation's integration switch, and the terms it
// moves through (every CONDPAG row, in code or description order, each by
// its upper-case column names, with the current one).
struct TEstadoCadCdPra {
    QString Opcao;
    bool RegistroNaTela = false;
    QString TextoPesquisa;
    int UltimaTecla = 0;
    // -1 whenever the fields are cleared; the stored TIPOVENDA of a shown
    // row whose value the sale-type group cannot show (0, 1 or 2).
    int TipoVendaAnterior = -1;
    // PARACAD.HABILITACAMPOSINTEGCONDPAG "S", read when the window opens.
    bool IntegracaoHabilitada = false;

    QList<QVariantHash> Linhas;
    int Atual = -1;
    // The rows stand in description order (the search), else in code order.
    bool OrdemDescricao = false;

    bool Vazio() const { return Linhas.isEmpty(); }
    const QVariantHash* LinhaAtual() const
    {
        return Atual >= 0 && Atual < Linhas.size() ? &Linhas[Atual] : nullptr;
    }
};
