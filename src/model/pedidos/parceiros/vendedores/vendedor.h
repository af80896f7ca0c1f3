/*
 * Holds the data of a seller and the list type its DAO fills. The column macros give the fields
 * their accessors, and the branch is a separate object that the DAO looks up from CodEmpresa.
 * SetFilial changes only that object, so code and branch agree only as far as the caller keeps
 * them so.
 */
#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/mapeamento.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TFiliais;

// A seller: one VENDEND row, keyed by Codvendedor, with the branch of its
// CodEmpresa. A new seller holds an empty branch; one read from VENDEND is
// built without the constructor and gets its branch from the DAO.
class TVendedor {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codvendedor, {})
    MOVANTA_COLUNA(QString, Nome, {})
    MOVANTA_COLUNA(QString, Endereco, {})
    MOVANTA_COLUNA(QString, Bairro, {})
    MOVANTA_COLUNA(QString, Codcidade, {})
    MOVANTA_COLUNA(QString, Estado, {})
    MOVANTA_COLUNA(QString, Cep, {})
    MOVANTA_COLUNA(QString, Telefone, {})
    MOVANTA_COLUNA(double, Comissao, 0)
    MOVANTA_COLUNA(QString, Email, {})
    MOVANTA_COLUNA(QString, Codpraca, {})
    MOVANTA_COLUNA(QString, Ativo, {})
    MOVANTA_COLUNA(QString, Codrota, {})
    MOVANTA_COLUNA(QString, Codrota2, {})
    MOVANTA_COLUNA(QString, Codrota3, {})
    MOVANTA_COLUNA(QString, Codrota4, {})
    MOVANTA_COLUNA(QString, Codrota5, {})
    MOVANTA_COLUNA(QString, Codrota6, {})
    MOVANTA_COLUNA(QString, Codrota7, {})
    MOVANTA_COLUNA(QString, Codrota8, {})
    MOVANTA_COLUNA(QString, Codrota9, {})
    MOVANTA_COLUNA(QString, Codrota10, {})
    MOVANTA_COLUNA(QString, Tipovendedor, {})
    MOVANTA_COLUNA(QDateTime, Dataultimavisita, {})
    MOVANTA_COLUNA(QString, Horaini, {})
    MOVANTA_COLUNA(QString, Horafim, {})
    MOVANTA_COLUNA(QString, Cgccpf, {})
    MOVANTA_COLUNA(QString, Inscest, {})
    MOVANTA_COLUNA(QString, Rg, {})
    MOVANTA_COLUNA(QString, Mudaprecopdv, {})
    MOVANTA_COLUNA(QDateTime, Ultimavisitamarcada, {})
    MOVANTA_COLUNA(QString, Senhatransf, {})
    MOVANTA_COLUNA(QString, Codsupervisor, {})
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(int, Precovendedor, 0)
    MOVANTA_COLUNA(QString, Codbarrasvend, {})
    MOVANTA_COLUNA(QString, Senhafarmpop, {})
    MOVANTA_COLUNA(QDateTime, Version, {})
    MOVANTA_COLUNA(QString, Cod_vendedor_java, {})
    MOVANTA_COLUNA(QString, Codfid, {})
    MOVANTA_COLUNA(double, Valordescontomanga, 0)
    MOVANTA_COLUNA(int, CodVendedorResponsavel, 0)
    MOVANTA_COLUNA(int, LinksForcaVendaPrepostos, 0)
public:
    TVendedor();
    // Leaves filial_ null instead of making an empty branch that the DAO would replace at once;
    // until SetFilial is called, GetFilial returns null.
    explicit TVendedor(db::SemConstrutor);
    ~TVendedor();

    // Returns the member itself, which a later SetFilial changes; copy the pointer to keep a
    // branch. It can be null after a read whose branch was not found.
    const std::shared_ptr<TFiliais>& GetFilial() const { return filial_; }
    void SetFilial(std::shared_ptr<TFiliais> Valor) { filial_ = std::move(Valor); }

private:
    // Shared because TProfissional can hold the same object as its FilialVendedor, which may
    // outlive this seller.
    std::shared_ptr<TFiliais> filial_;
};

// Sellers, in the order they were read; the list owns them.
class TColVendedor : public TListaDe<TVendedor> {
    Q_GADGET
public:
    // True makes the list delete its sellers, so pointers from Itens() end with it.
    TColVendedor() : TListaDe<TVendedor>(true) {}
};
