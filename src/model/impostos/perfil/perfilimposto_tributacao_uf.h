#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>
#include <memory>

// The ICMS data of one taxation of a tax profile in one state (a
// PERFILIMPOSTO_TRIBUTACAO_UF row): CST or CSOSN, CFOP, rates and bases in
// percent, the ST margin, the FCP rates and the relief motive. The row
// belongs to its taxation row and, redundantly, to the profile.
class TPerfilimposto_tributacao_uf {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(int, Id_perfilimposto, 0)
    MOVANTA_COLUNA(int, Id_perfilimposto_tributacao, 0)
    MOVANTA_COLUNA(QString, Uf, {})
    MOVANTA_COLUNA(QString, Cst, {})
    MOVANTA_COLUNA(QString, Csosn, {})
    MOVANTA_COLUNA(QString, Cfop, {})
    MOVANTA_COLUNA(double, Aliqicms, 0)
    MOVANTA_COLUNA(double, Baseicms, 0)
    MOVANTA_COLUNA(double, Aliqicmsst, 0)
    MOVANTA_COLUNA(double, Baseicmsst, 0)
    MOVANTA_COLUNA(double, Mvaicmsst, 0)
    MOVANTA_COLUNA(double, Aliqfcp, 0)
    MOVANTA_COLUNA(double, Aliqfcpst, 0)
    MOVANTA_COLUNA(int, MotivoDesoneracao, 0)
};

// Per-state rows; the list owns them.
class TColPerfilimposto_tributacao_uf : public TListaDe<TPerfilimposto_tributacao_uf> {
public:
    TColPerfilimposto_tributacao_uf() : TListaDe<TPerfilimposto_tributacao_uf>(true) {}
    int Adiciona(TPerfilimposto_tributacao_uf* Linha) { return Adicionar(Linha); }
    // A new list holding copies of the rows.
    std::unique_ptr<TColPerfilimposto_tributacao_uf> Copia() const;
};
