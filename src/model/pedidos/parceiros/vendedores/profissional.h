#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TFiliais;
class TVendedor;

// A professional who earns a commission on orders: one PROFISSIONAL row,
// with its branch, its linked seller and that seller's branch (shared with
// the seller). Made by its constructor, each of the three is an empty
// object; the branch code lives only in Filial.
class TProfissional {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprof, {})
    MOVANTA_COLUNA(QString, Codtipoprof, {})
    MOVANTA_COLUNA(QString, Ativo, {})
    MOVANTA_COLUNA(double, Comissao, 0)
    MOVANTA_COLUNA(QString, Nome, {})
    MOVANTA_COLUNA(QString, Endereco, {})
    MOVANTA_COLUNA(QString, Bairro, {})
    MOVANTA_COLUNA(QString, Codcidade, {})
    MOVANTA_COLUNA(QString, Estado, {})
    MOVANTA_COLUNA(QString, Cep, {})
    MOVANTA_COLUNA(QString, Telefone, {})
    MOVANTA_COLUNA(QString, Celular, {})
    MOVANTA_COLUNA(QString, Fax, {})
    MOVANTA_COLUNA(QString, Email, {})
    MOVANTA_COLUNA(QDateTime, Dt_nascimento, {})
    MOVANTA_COLUNA(QString, Pessoa_fj, {})
    MOVANTA_COLUNA(QString, Cgccpf, {})
    MOVANTA_COLUNA(QString, Inscest, {})
    MOVANTA_COLUNA(QString, Rg, {})
    MOVANTA_COLUNA(QDateTime, Dt_cadastro, {})
    MOVANTA_COLUNA(QString, Estadocivil, {})
    MOVANTA_COLUNA(QString, Quantfilhos, {})
    MOVANTA_COLUNA(QString, Numero, {})
    MOVANTA_COLUNA(QString, Complemento, {})
public:
    TProfissional();
    ~TProfissional();

    const std::shared_ptr<TFiliais>& GetFilial() const { return filial_; }
    void SetFilial(std::shared_ptr<TFiliais> Valor) { filial_ = std::move(Valor); }
    const std::shared_ptr<TVendedor>& GetVendedor() const { return vendedor_; }
    void SetVendedor(std::shared_ptr<TVendedor> Valor) { vendedor_ = std::move(Valor); }
    const std::shared_ptr<TFiliais>& GetFilialVendedor() const { return filialVendedor_; }
    void SetFilialVendedor(std::shared_ptr<TFiliais> Valor) { filialVendedor_ = std::move(Valor); }

private:
    std::shared_ptr<TFiliais> filial_;
    std::shared_ptr<TVendedor> vendedor_;
    std::shared_ptr<TFiliais> filialVendedor_;
};
