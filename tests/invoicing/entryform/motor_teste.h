#pragma once

#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/visao_falsa.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <memory>

// An entry form's engine over the recording fake screen, on a fresh
// database, with branch "01" logged in and messages scripted. The shared
// parameters are read afresh by each test.
class MotorDigEmNfTeste : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};
    DialogosRoteirizados dialogos;
    VisaoDigEmNfFalsa visao;
    std::unique_ptr<TMotorDigEmNf> motor;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        motor = std::make_unique<TMotorDigEmNf>(visao, cn.get());
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }
};
