#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "params/financeiro/forpgto.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

// One event in the life of a receivable document: its entry, a settlement
// in full or in part, an extension, a cancellation, a reversal or a return;
// one MOVIREC row, keyed by the document's key, the movement type and the
// movement number. The payment form (CODFORMAPGTO) is held as its FORPGTO
// row, which the movement owns; a new movement holds an empty one. The
// remark and the shift are not held.
class TMovirec {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipodocto, {})
    MOVANTA_COLUNA(QString, Coddocto, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Tipomov, {})
    MOVANTA_COLUNA(QString, Numord, {})
    MOVANTA_COLUNA(double, Valormov, 0)
    MOVANTA_COLUNA(double, Valordesc, 0)
    MOVANTA_COLUNA(double, Jurosmulta, 0)
    MOVANTA_COLUNA(QDateTime, Dt_movimento, {})
    MOVANTA_COLUNA(QDateTime, Dt_vencimento, {})
    MOVANTA_COLUNA(QString, Codbancopgto, {})
    Q_PROPERTY(TForpgto* Forpgto READ GetForpgto)
    MOVANTA_COLUNA(QString, Contacxa, {})
    MOVANTA_COLUNA(QString, Datahora, {})
    MOVANTA_COLUNA(QString, Nomebancopgto, {})
    MOVANTA_COLUNA(QString, Numdocpgto, {})
    MOVANTA_COLUNA(QString, Sist_manu, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QString, Codoper, {})
    MOVANTA_COLUNA(QString, Contapgto, {})
    MOVANTA_COLUNA(QString, Codagenpgto, {})
    MOVANTA_COLUNA(QString, Estornado, {})
    MOVANTA_COLUNA(QString, Codbancoant, {})
    MOVANTA_COLUNA(QString, Codcartant, {})
    MOVANTA_COLUNA(QString, Codbancoat, {})
    MOVANTA_COLUNA(QString, Codcartat, {})
    MOVANTA_COLUNA(QString, Numord2, {})
    MOVANTA_COLUNA(int, Ordemliqreceber, 0)
    MOVANTA_COLUNA(int, Codliqvalor, 0)
    MOVANTA_COLUNA(QString, Codempresamov, {})
    MOVANTA_COLUNA(int, Codliqintegrada, 0)
    MOVANTA_COLUNA(QString, Nossonumero, {})
    MOVANTA_COLUNA(QString, Agenciaat, {})
    MOVANTA_COLUNA(QString, Contaat, {})
    MOVANTA_COLUNA(int, Sequenciaenceliq, 0)
    MOVANTA_COLUNA(QString, Numseqecf, {})

public:
    TForpgto* GetForpgto() const { return forpgto_.get(); }
    void SetForpgto(std::unique_ptr<TForpgto> Forpgto) { forpgto_ = std::move(Forpgto); }

private:
    std::unique_ptr<TForpgto> forpgto_ = std::make_unique<TForpgto>();
};

// Movements in the order they were read; the lists the DAO returns free
// them.
class TColMovirec : public TListaDe<TMovirec> {
    Q_GADGET
public:
    explicit TColMovirec(bool Dono = false) : TListaDe<TMovirec>(Dono) {}
};

// What a screen asks of the settlements: texts as typed, dates as
// "dd/mm/yyyy" (blank when only blanks and the slashes are left).
struct TFiltroMovirec {
    QString CodDocto;
    QString OrdemLiqReceber;
    QString CodLiqValor;
    QString CodLiqIntegrada;
    QString CodCliente;
    QString DataInicial;
    QString DataFinal;
};

// The description a movement type is shown with, padded with blanks to 14
// characters; "Indefinido ???" for a type the system does not have.
QString DescricaoTipoMovReceber(const QString& TipoMov);
// The sign a movement type gives the customer's balance: 'D' raises what
// is owed, 'C' lowers it ("00" too), ' ' neither.
QChar SinalTipoMovReceber(const QString& TipoMov);
