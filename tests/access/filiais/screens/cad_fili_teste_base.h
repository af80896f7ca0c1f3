#pragma once

// What every test of the branch register shares: a fresh database, the
// session on branch "01", the dependent steps the test supplies registered
// for the save, and the screen closed and everything undone afterwards.
#include "access/filiais/passos_cadastro_filial.h"
#include "access/filiais/screens/cad_fili.h"

#include "access/sessao/sessao.h"
#include "core/screens/radio_group.h"
#include "core/sessao/tabela_acessos.h"
#include "support/banco_dbmovanta.h"
#include "support/comandos_tela_teste.h"
#include "support/conexao_parametros.h"

#include <QLineEdit>
#include <QString>

// The save's dependent steps, which other parts of the register own: here
// they only let the save run.
class PassosFilialSemEfeito : public IPassosCadastroFilial {
public:
    bool FFilialTemMovimento(const QString&) override { return false; }
    void AposIncluir(const QString&, const TDadosDependentesFilial&) override {}
    void AposAlterar(const QString&, const TDadosDependentesFilial&) override {}
    void AntesExcluir(const QString&) override {}
};

class CadFiliTesteBase : public TesteComDbMovanta, protected ComandosTela<TCadFili> {
protected:
    // The steps registered for the test's saves.
    virtual IPassosCadastroFilial& passosDoTeste() = 0;
    // What the test registered besides the steps, undone once the screen is
    // gone.
    virtual void desfazRegistros() {}

    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        Registro<IPassosCadastroFilial>::registrar(&passosDoTeste());
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    }
    void TearDown() override
    {
        delete tela.data();
        TabelaAcessos().Limpar();
        desfazRegistros();
        Registro<IPassosCadastroFilial>::registrar(nullptr);
        TSessao::destruirInstancia();
        TesteComDbMovanta::TearDown();
    }

    int contar(const QString& Sql) const { return banco.valor(Sql).toInt(); }
    // A column of a branch, as trimmed text.
    QString coluna(const QString& Coluna, const QString& Codigo) const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM FILIAIS WHERE CODEMPRESA = '%2'").arg(Coluna, Codigo))
            .toString()
            .trimmed();
    }
    // A Simples Nacional branch's identity and address typed on "Dados Gerais".
    void preencherFilial(const QString& Nome, const QString& Razao, const QString& Estado = QStringLiteral("SP"),
                         const QString& Cidade = QStringLiteral("00001"))
    {
        tela->NomeEmpresa->setText(Nome);
        tela->RazaoSocial->setText(Razao);
        tela->CGC->setText(QStringLiteral("11222333000181"));
        tela->Estado->setText(Estado);
        tela->CodCidade->setText(Cidade);
        tela->CEP->setText(QStringLiteral("01310100"));
        tela->Endereco->setText(QStringLiteral("AV PAULISTA"));
        tela->Numero->setText(QStringLiteral("1000"));
        tela->Bairro->setText(QStringLiteral("BELA VISTA"));
        tela->InscEst->setText(QStringLiteral("123456789"));
        tela->mail->setText(QStringLiteral("loja@empresa.com.br"));
        tela->rgRegimeTribut->SetItemIndex(0);
    }

    ConexaoDosParametros parametros;
};
