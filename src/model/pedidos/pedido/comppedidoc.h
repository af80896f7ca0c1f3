#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TCliente;
class TFiliais;
class TProfissional;

// The complement of an order (DAV): one COMPPEDIDOC row with what the header
// has no column for. Made by its constructor, the branch, the customer, the
// professional and the professional's branch are empty objects; the branch,
// customer and professional codes live only in those objects.
class TComppedidoc {
    Q_GADGET
    MOVANTA_COLUNA_F(QDateTime, Datavalidade, {}, "dia")
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(double, Comissaoprof, 0)
    MOVANTA_COLUNA(int, Pontobonus, 0)
    MOVANTA_COLUNA(QString, Flag, {})
    MOVANTA_COLUNA(double, Valorbonus, 0)
    MOVANTA_COLUNA(int, ParamEfetuarReserva, 0)
public:
    TComppedidoc();
    ~TComppedidoc();

    const std::shared_ptr<TFiliais>& GetFilial() const { return filial_; }
    void SetFilial(std::shared_ptr<TFiliais> Valor) { filial_ = std::move(Valor); }
    const std::shared_ptr<TCliente>& GetCliente() const { return cliente_; }
    void SetCliente(std::shared_ptr<TCliente> Valor) { cliente_ = std::move(Valor); }
    const std::shared_ptr<TProfissional>& GetProfissional() const { return profissional_; }
    void SetProfissional(std::shared_ptr<TProfissional> Valor) { profissional_ = std::move(Valor); }
    const std::shared_ptr<TFiliais>& GetFilialProfissional() const { return filialProfissional_; }
    void SetFilialProfissional(std::shared_ptr<TFiliais> Valor) { filialProfissional_ = std::move(Valor); }

private:
    std::shared_ptr<TFiliais> filial_;
    std::shared_ptr<TCliente> cliente_;
    std::shared_ptr<TProfissional> profissional_;
    std::shared_ptr<TFiliais> filialProfissional_;
};
