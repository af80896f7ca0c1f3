#pragma once

// The branch register with the real dependent steps registered, on a test
// database with the states and cities its checks need.
#include "cad_fili_teste_base.h"

#include "core/sessao/valores_login.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

class CadFiliComPassos : public CadFiliTesteBase {
protected:
    IPassosCadastroFilial& passosDoTeste() override { return passos; }
    void SetUp() override
    {
        CadFiliTesteBase::SetUp();
        ValoresLogin().MascaraContabil = QStringLiteral("#.##.###.");
        for (const char* uf : {"SP", "RS", "PE"})
            banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO) VALUES ('%1')").arg(QLatin1String(uf)));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00003', 'PORTO ALEGRE', 'RS')"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00004', 'RECIFE', 'PE')"));
        // The logged branch with what NF-e issuing and Smart TEF need, so that it can be altered.
        banco.executar(QStringLiteral("UPDATE FILIAIS SET INSCEST = '123456789', NUMERO = '10', EMAIL = "
                                      "'matriz@empresa.com.br', USUARIO_SMART_TEF = 'u', SENHA_SMART_TEF = 's', "
                                      "CHAVE_SMART_TEF = 'k' WHERE CODEMPRESA = '01'"));
    }
    int generator(const QString& Nome) const
    {
        return contar(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '%1'").arg(Nome));
    }
    QVariant paraDivEmp(const QString& Codigo, const QString& Chave, const char* Coluna = "CAMPOINTEGER") const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM PARADIVEMP WHERE ID_CODEMPRESA = '%2' AND ID_DESCRICAO = '%3'")
                               .arg(QLatin1String(Coluna), Codigo, Chave));
    }
    // A new branch typed on "Dados Gerais" and confirmed.
    void incluirPelaTela(const QString& Estado, const QString& Cidade)
    {
        abrir();
        tecla(Qt::Key_F2);
        preencher(Estado, Cidade);
        clicar(tela->BtOk);
    }
    // A Simples Nacional branch's identity and address.
    void preencher(const QString& Estado = QStringLiteral("SP"), const QString& Cidade = QStringLiteral("00001"))
    {
        preencherFilial(QStringLiteral("LOJA ") + Estado, QStringLiteral("LOJA LTDA"), Estado, Cidade);
    }

    QStringList estadosConfigurados;
    TPassosCadastroFilial passos{[this](const QString& Estado) { estadosConfigurados << Estado; }};
};

