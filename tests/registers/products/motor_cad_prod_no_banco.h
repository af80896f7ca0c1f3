#pragma once

// The product register's whole engine (every topic and the hand-over between
// them) over the fake view and window, on a fresh database: user ANA of
// branch 01 with the top level on the register, on 10/03/2026.
#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "params/parametros_bo.h"
#include "registers/products/motor_cad_prod.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "porta_cad_prod_falsa.h"
#include "visao_cad_prod_falsa.h"

#include <memory>

class MotorCadProdNoBanco : public TesteComConexao {
protected:
    void SetUp() override
    {
        using namespace Qt::Literals::StringLiterals;
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().DataMovimento = u"10/03/2026"_s;
        relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
        TabelaAcessos().Limpar();
        TabelaAcessos().Adicionar(u"FCDPROD"_s, u"3"_s);
        banco.executar(u"INSERT INTO CADUSUA (USUARIO, PERMISSAOABAPRECO) VALUES ('ANA', 1)"_s);
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(u"ANA"_s);
    }
    void TearDown() override
    {
        motor_.reset();
        TItemBaixarBO::destruirInstancia();
        TParametrosBO::destruirInstancia();
        TabelaAcessos().Limpar();
        TSessao::destruirInstancia();
        relogio::fixar({});
        ValoresLogin() = TValoresLogin{};
    }

    // The register created on the database as the test left it.
    TMotorCadProd& motor()
    {
        if (!motor_) {
            TParametrosBO::destruirInstancia();
            motor_ = std::make_unique<TMotorCadProd>(visao, porta, cn.get());
            motor_->FormCreate();
        }
        return *motor_;
    }

    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ANA")};
    DialogosRoteirizados dialogos;
    VisaoCadProdFalsa visao;
    PortaCadProdFalsa porta;
    std::unique_ptr<TMotorCadProd> motor_;
};
