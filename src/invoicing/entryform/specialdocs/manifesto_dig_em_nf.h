#pragma once

#include <QString>

class TMotorDigEmNf;

// What is left of a product of a manifest order: its quantity less what
// billed orders naming the manifest sold and what returns of it brought
// back.
class TManifestoDigEmNf {
public:
    explicit TManifestoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // The balance (0 when nothing is left or nothing was found); Mensagem,
    // begun by the caller, is completed with the balance and the figures.
    double FSaldoPedidoManifesto(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                 const QString& CodProd, const QString& CodGrade, QString& Mensagem);

private:
    TMotorDigEmNf& m_;
};
