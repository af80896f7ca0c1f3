#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// The packaging-material types the product register offers for
// agrochemical products. The product stores the position of the chosen
// text (PRODUTO.TIPOMATEREMBA); an empty column means no choice.
class TTipoMatEmbalagem {
public:
    static std::unique_ptr<TTipoMatEmbalagem> Criar();

    // The five texts, in the order of their stored positions 0 to 4.
    const QStringList& Lista() const { return lista_; }
    // The text of a stored position; empty for none or one out of range.
    QString Texto(int Posicao) const;

private:
    TTipoMatEmbalagem();
    QStringList lista_;
};
