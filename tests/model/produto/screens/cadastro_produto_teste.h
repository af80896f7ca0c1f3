/*
 * Gives the product register tests a common fixture: it prepares the database and the program's
 * global state, offers queries on what the register wrote, and prints its list to a file that can
 * be compared with an expected one. The derived test opens the screen, which the command helper
 * base holds in tela, before calling imprimirLista. Much of the state touched is global to the
 * program, so TearDown puts it back, with the screen going first and the database last.
 */
#pragma once

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_cadastro_basico.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "printing/screens/lista_cadastro.h"
#include "printing/screens/tela_imp.h"
#include "support/ambiente_lista_teste.h"
#include "support/banco_dbmovanta.h"
#include "support/comandos_tela_teste.h"
#include "support/conexao_parametros.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// A product register open on a fresh database that is also the main
// window's (DbMovanta), the user's level "3" on the screen, the parameters
// read afresh, the clock fixed and the list report's printer sent to a file
// of the program folder.
template <class Tela>
class TesteCadastroProduto : public TesteComDbMovanta, protected ComandosTela<Tela> {
protected:
    // The base comes first because the later steps count on its database. Destroying the
    // parameters object makes the next access read them from this test's database instead of the
    // previous one's.
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        ValoresLogin().Empresa = QStringLiteral("MERCADO MODELO");
        TParametrosBO::destruirInstancia();
        preparaAmbienteLista();
    }
    void TearDown() override
    {
        // The screen goes before the objects and global values it may use. Deleting is harmless
        // when the screen is already gone and the pointer is null.
        delete this->tela.data();
        TTelaImp::DestruirTelaImp();
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmCadastroBasico::ImpressorLista>::registrar({});
        TabelaAcessos().Limpar();
        TParametrosBO::destruirInstancia();
        ValoresSistema() = TValoresSistema{};
        ValoresImpressao() = TValoresImpressao{};
        relogio::fixar({});
        TesteComDbMovanta::TearDown();
    }

    int contar(const QString& Sql) const { return banco.valor(Sql).toInt(); }
    // The integration rows written ("TABELA CHAVE ACAO"), sorted.
    QStringList integracoes() const
    {
        // A connection of its own sees just committed rows, so a journal row left in an open
        // transaction does not show up here. The query is declared after the connection and is
        // therefore destroyed before it.
        auto cn = banco.novaConexao();
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT TRIM(TABELA) || ' ' || TRIM(CHAVE) || ' ' || TRIM(ACAO) AS L FROM MVINTEG");
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("L")).AsString();
        // The SELECT gives no order, so sorting makes the list comparable. A row looks like
        // "TBFRETE 001 I".
        r.sort();
        return r;
    }

    // Prints the register's list through the destination dialog's "Imprimir"
    // and answers the pages the printer was sent.
    QByteArray imprimirLista()
    {
        // The print settings row is found by the first eight characters of the screen's object
        // name, so the screen must be open already. It names LPT1 as the port, which the entry
        // below maps to lista.prn.
        banco.executar(QStringLiteral(
            "INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, TAMANHOFORM, LINHASCABECALHO, "
            "LINHASRODAPE, PORTA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P, IMPRESSORA, ESTILOWINDOWS, PAISAGEM) VALUES "
            "('KWF', '%1', '*DEFAULT*', 0, 66, 2, 3, 'LPT1', 'pCompr175', 'F', 'F', 'F', 'pfRima', 'F', 'F')")
                           .arg(this->tela->objectName().left(8)));
        TIniFile(banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
            .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                         QStringLiteral("arquivo:") + banco.pasta().arquivo(QStringLiteral("lista.prn")));
        // Takes the place of the user in the destination dialog. It must be registered before
        // BtLista is clicked, because that click runs the dialog and returns after printing.
        Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
            d.show();
            QApplication::processEvents();
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtImprimir")), Qt::LeftButton);
            return d.result();
        });
        this->clicar(this->tela->BtLista);
        QFile f(banco.pasta().arquivo(QStringLiteral("lista.prn")));
        // A missing printout gives an empty array while esperado gives "(sem arquivo)" for a
        // missing reference, so two missing files never compare equal.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray esperado(const char* Arquivo)
    {
        // MOVANTA_DADOS_TESTE must be a string literal supplied by the build, since it is joined
        // to the path at compile time.
        QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/model/produto/screens/dados/") + QLatin1String(Arquivo));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }

    ConexaoDosParametros parametros;
};
