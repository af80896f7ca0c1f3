#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>

// A cheque a branch received from a customer or a third party, post-dated
// ones included (PRETERC): kept from its entry at a sale or a settlement
// until it is discounted, passed on, put in custody, returned or written
// off. The two marker columns PNUMCHEQUE and PNNUMCHEQUE are not held.
class TPreterc {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codbanco, {})
    MOVANTA_COLUNA(QString, Codagen, {})
    MOVANTA_COLUNA(QString, Conta, {})
    MOVANTA_COLUNA(QString, Numcheque, {})
    MOVANTA_COLUNA(QString, Marcado, {})
    MOVANTA_COLUNA(QString, Nomebanco, {})
    MOVANTA_COLUNA(QDateTime, Dt_emissao, {})
    MOVANTA_COLUNA(QDateTime, Dt_entrada, {})
    MOVANTA_COLUNA(double, Vlrcheque, 0)
    MOVANTA_COLUNA(QString, Historico, {})
    MOVANTA_COLUNA(QString, Sacado, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Lancado, {})
    MOVANTA_COLUNA(QString, Codmoeda, {})
    MOVANTA_COLUNA(QString, Vendedor, {})
    MOVANTA_COLUNA(QString, Numdocorig, {})
    MOVANTA_COLUNA(QString, Chdevolvido, {})
    MOVANTA_COLUNA(QString, Cgccpf, {})
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(int, Ordemliqpagar, 0)
    MOVANTA_COLUNA(QString, Telefone, {})
    MOVANTA_COLUNA(QDateTime, Dt_baixa, {})
    MOVANTA_COLUNA(QString, Numord, {})
    MOVANTA_COLUNA(int, Codliqvalor, 0)
    MOVANTA_COLUNA(QString, Codbancodesconto, {})
    MOVANTA_COLUNA(double, Valordescontado, 0)
    MOVANTA_COLUNA(QDateTime, Datadesconto, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QString, Bandamagnetica, {})
    MOVANTA_COLUNA(QString, Destino, {})
    MOVANTA_COLUNA(QString, Codbancocustodia, {})
    MOVANTA_COLUNA(QString, Codcartcustodia, {})
    MOVANTA_COLUNA(int, Numcustodia, 0)
    MOVANTA_COLUNA(QDateTime, Datacustodia, {})
    MOVANTA_COLUNA(QString, Codbancocustodiaant, {})
    MOVANTA_COLUNA(QString, Codcartcustodiaant, {})
    MOVANTA_COLUNA(int, Numcustodiaant, 0)
    MOVANTA_COLUNA(QDateTime, Datacustodiaant, {})
    MOVANTA_COLUNA(QString, Tiposervicocdl, {})
    MOVANTA_COLUNA(QString, Protocolocdl, {})
    MOVANTA_COLUNA(QString, Numautorizacao, {})
    MOVANTA_COLUNA(QDateTime, Dt_estorno, {})
    MOVANTA_COLUNA(double, Juros, 0)
    MOVANTA_COLUNA(QString, Numordreceber, {})
    MOVANTA_COLUNA(QString, Numordmovirec, {})
    MOVANTA_COLUNA(QString, Numdocorigped, {})
    MOVANTA_COLUNA(QString, Numordlancctb, {})
};

// Received cheques in the order they were added; the list owns them:
// freeing it frees every cheque it still holds (one taken out with Extrair
// belongs to whoever took it).
class TColPreterc : public TListaDe<TPreterc> {
    Q_GADGET
public:
    TColPreterc() : TListaDe<TPreterc>(true) {}
};
