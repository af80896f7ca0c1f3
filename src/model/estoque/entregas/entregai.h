#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

// One delivery item (ENTREGAI): how one product of a delivered document
// leaves the store (its delivery type letter), its two-digit status with the
// day and time that status began, and who picked, dispatched and handed it
// over. The five dates are stored as days; "no date" is stored as NULL and
// reads back as the zero date. A new item has every text empty and every
// number and date zero.
class TEntregai {
    Q_GADGET
    MOVANTA_TABELA("dia")
    MOVANTA_COLUNA(int, Identregai, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(int, Identregac, 0)
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Tipoentrega, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(QDateTime, Datapentrega, datas::dataZero())
    MOVANTA_COLUNA(QString, Filialretirada, {})
    MOVANTA_COLUNA(QString, Observacao, {})
    MOVANTA_COLUNA(QString, Autorizatipol, {})
    MOVANTA_COLUNA(QString, Status, {})
    MOVANTA_COLUNA(QDateTime, Datainiciostatus, datas::dataZero())
    MOVANTA_COLUNA(QString, Horainiciostatus, {})
    MOVANTA_COLUNA(QDateTime, Dataentrega, datas::dataZero())
    MOVANTA_COLUNA(QString, Horaentrega, {})
    MOVANTA_COLUNA(QString, Recebidopor, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(int, Nroviarelatorio, 0)
    MOVANTA_COLUNA(QString, Usuarioexpedidor, {})
    MOVANTA_COLUNA(QDateTime, Dataexpedidor, datas::dataZero())
    MOVANTA_COLUNA(QString, Horaexpedidor, {})
    MOVANTA_COLUNA(QString, Usuarioseparador, {})
    MOVANTA_COLUNA(QDateTime, Dataseparador, datas::dataZero())
    MOVANTA_COLUNA(QString, Horaseparador, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(int, Idtransporteisaldo, 0)
    MOVANTA_COLUNA(int, Sequencia, 0)
    MOVANTA_COLUNA(QString, Codempresabaixa, {})
    MOVANTA_COLUNA(QString, Numordrec, {})
    MOVANTA_COLUNA(QString, Idtroca, {})
    MOVANTA_COLUNA(QString, TipoentregaOriginal, {})
    MOVANTA_COLUNA(QString, StatusOriginal, {})
    MOVANTA_COLUNA(double, QuantidadeTrocada, 0)
    MOVANTA_COLUNA(int, Iditem, 0)
    MOVANTA_COLUNA(QString, Codlote, {})
    // Added by later upgrades: read and written only where the table has them.
    MOVANTA_COLUNA_F(QString, NumeroPrisma, {}, "nova")
    MOVANTA_COLUNA_F(int, Entregacombaixaautomatica, 0, "nova")
};

// The items of a delivery. Items are shared: the exchange and delivery
// screens keep items of a loaded delivery in lists of their own, and an item
// lives while any list still holds it.
class TColEntregai : public TListaCompartilhadaDe<TEntregai> {
    Q_GADGET
public:
    using TListaCompartilhadaDe<TEntregai>::Adicionar;
    // Takes over a new item; answers its index.
    int Adicionar(TEntregai* Item) { return Adicionar(std::shared_ptr<TEntregai>(Item)); }
    // Lets go of every item; the list is left empty.
    void LiberarItens() { Limpar(); }
};
