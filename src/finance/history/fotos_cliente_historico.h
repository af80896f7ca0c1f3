#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class TCustomConnection;

// The photos of the customer history's "Fotos" page: all of the customer's,
// read when the page is entered, one of them the current, the moves
// between them wrapping at both ends.
class TFotosClienteHistorico {
public:
    // Reads the customer's photos again on the connection; the first
    // becomes the current.
    void Carregar(TCustomConnection* Conexao, const QString& CodCliente);
    int Quantidade() const { return static_cast<int>(fotos_.size()); }
    // The navigation buttons are shown only with more than one photo.
    bool ComNavegacao() const { return fotos_.size() > 1; }
    // The bytes of the current photo; empty without photos.
    QByteArray Atual() const { return fotos_.value(atual_); }
    int IndiceAtual() const { return atual_; }
    // To the previous photo (the last from the first), to the next (the
    // first after the last).
    void Anterior();
    void Proximo();

private:
    QList<QByteArray> fotos_;
    int atual_ = 0;
};
