#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/generic_dao.h"
#include "params/dav/tipos_parametros_dav.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The serial settings of a branch's checkout scale (a CONFIGBALANCA row).
// MARCA, PARIDADE and CONTROLEFLUXO hold the member names of their
// enumerations as text, read without regard to case; a name of no member
// reads as the first member.
class TConfigBalanca {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, Porta, {})
    MOVANTA_COLUNA(tiposDav::TMarcaBalancaCheckout, Marca, tiposDav::Toledo)
    MOVANTA_COLUNA(tiposDav::TParidadeBalanca, Paridade, tiposDav::Nenhum)
    MOVANTA_COLUNA(tiposDav::TControleFluxoBalanca, ControleFluxo, tiposDav::Nenhum1)
    MOVANTA_COLUNA(int, BitsDeDados, 0)
    MOVANTA_COLUNA(int, BitsPorSegundo, 0)
    MOVANTA_COLUNA(double, BitsParada, 0)
    MOVANTA_COLUNA(int, PosicaoInicial, 0)
    MOVANTA_COLUNA(int, QuantidadeDigitos, 0)
    MOVANTA_COLUNA(int, QuantidadeDecimais, 0)
    MOVANTA_COLUNA(bool, SolicitarConfirmacaoPesagem, false)
};

// CONFIGBALANCA through the generic DAO, on the connection given (not owned).
class TConfigBalancaDAO : public TGenericDAO {
public:
    explicit TConfigBalancaDAO(TSQLConnection* Conexao);

    // The branch's row, or nullptr when it has none; a code that is blank
    // after trimming gives nullptr without a query.
    std::unique_ptr<TConfigBalanca> BuscaPorEmpresa(const QString& Codempresa);
};
