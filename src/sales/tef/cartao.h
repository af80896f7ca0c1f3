#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One card payment: the card administrator it went through (CARTCON) and
// what the TEF driver answered for it.
struct TCartao {
    int Bandeira = 0;  // the TEF manager kind of the administrator: 1, 2, 3 or 9
    QString Codigo;
    QString Nome;
    QString CodCliente;
    QString ContaCxa;
    int NumeroParcelas = 0;
    int DiaVencimento = 0;
    double Indice = 0;
    double PercDesc = 0;
    bool CartaoDebito = false;
    double Valor = 0;
    QString Rede;
    QString Documento;
    QString Hora;
    QString Finalizacao;
    QString Identificacao;
    QString CodigoAutorizacao;
    QString Data;  // "dd/mm/yyyy"
    QString NumeroComprovante;
    QString Cupom;
    QStringList Comprovante;
};

// The card payments of one sale, in the order they were paid; the list owns
// its lines.
class TColCartoes {
public:
    // A new empty line at the end.
    TCartao* Add();
    // Raises "List index out of bounds (n)" outside 0..Count()-1.
    TCartao* Items(int Indice) const;
    int Count() const { return static_cast<int>(linhas_.size()); }
    // The last line taken out again (nothing when the list is empty).
    void RemoveUltimo()
    {
        if (!linhas_.empty())
            linhas_.pop_back();
    }

private:
    std::vector<std::unique_ptr<TCartao>> linhas_;
};
