#pragma once

#include "core/screens/num_edit.h"
#include "printing/screens/frm_tabulacao.h"
#include "support/banco_dbmovanta.h"
#include "support/filho_widget.h"
#include "support/tabulacao_teste.h"
#include "support/tela_ativa.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

// A layout editor driven through its widgets on the test database, which
// is also the main window's DbMovanta: rows laid out in its table, the
// screen shown, its controls found by name.
class TesteTelaTabulacao : public TesteComDbMovanta, public ConsultasNaConexao {
protected:
    void TearDown() override
    {
        delete tela.data();
        TesteComDbMovanta::TearDown();
    }
    TCustomConnection* conexaoDasConsultas() override { return &bde; }

    void campo(const CampoTabulacao& c, const QString& tabela) { inserirCampo(&bde, tabela, c); }
    // Shows the screen as the window the user works in; the test frees it.
    void mostrar(TFrmTabulacao* Tela)
    {
        tela = Tela;
        mostrarAtiva(*Tela);
    }
    template <class T>
    T* w(const char* nome)
    {
        return filhoWidget<T>(tela.data(), nome);
    }
    void clicar(const char* nome) { QTest::mouseClick(w<QAbstractButton>(nome), Qt::LeftButton); }
    void aba(int i) { w<QTabWidget>("PageControl1")->setCurrentIndex(i); }
    // The entry of the positions grid in that column ("Linha", "Coluna",
    // "Tamanho", "Decimais") and line (from 1).
    TNumEdit* grade(const char* coluna, int linha)
    {
        return filhoWidget<TNumEdit>(tela.data(),
                                     QStringLiteral("G%1%2").arg(QLatin1String(coluna)).arg(linha).toLatin1());
    }
    static QStringList itens(const QListWidget* Lista)
    {
        QStringList r;
        for (int i = 0; i < Lista->count(); ++i)
            r << Lista->item(i)->text();
        return r;
    }
    // A fixed row as "POSICAO|TAMANHO|SELECIONADO_IMPRESSO|FIXO|TIPO|DADOPRODUTO".
    QString linhaFixa(const QString& Tabela, const char* Nome)
    {
        return valor(QStringLiteral("SELECT POSICAO || '|' || TAMANHO || '|' || SELECIONADO_IMPRESSO || '|' || FIXO "
                                    "|| '|' || TIPO || '|' || DADOPRODUTO FROM %1 WHERE NOME = '%2'")
                         .arg(Tabela, QString::fromUtf8(Nome)))
            .toString();
    }
    // The table's rows in print order, "POSICAO:NOME:SELECIONADO_IMPRESSO"
    // each.
    std::string posicoes(const QString& Tabela)
    {
        return coluna(QStringLiteral("SELECT POSICAO || ':' || NOME || ':' || COALESCE(SELECIONADO_IMPRESSO, '') "
                                     "FROM %1 ORDER BY POSICAO, NOME")
                          .arg(Tabela))
            .join(QStringLiteral(", "))
            .toStdString();
    }

    QPointer<TFrmTabulacao> tela;
};
