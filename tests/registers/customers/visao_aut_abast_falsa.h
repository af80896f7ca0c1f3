#pragma once

// The supply contract's screen for the engine tests: the named controls of
// its table, three grids held as texts, the status, the search grid and
// the dialogs answered from what the test put in.
#include "registers/customers/controles_aut_abast.h"
#include "registers/customers/visao_aut_abast.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace testeContratoAbastecimento {

class GradeTextoFalsa : public IGradeTexto {
public:
    int Linhas() const override { return linhas; }
    void DefinirLinhas(int Linhas) override
    {
        linhas = Linhas;
        for (auto it = celulas.begin(); it != celulas.end();)
            it = it.key().second >= linhas ? celulas.erase(it) : std::next(it);
    }
    QString Celula(int Coluna, int Linha) const override { return celulas.value({Coluna, Linha}); }
    void DefinirCelula(int Coluna, int Linha, const QString& Texto) override { celulas[{Coluna, Linha}] = Texto; }
    int Coluna() const override { return coluna; }
    int Linha() const override { return linha; }
    void Selecionar(int Coluna, int Linha) override
    {
        coluna = Coluna;
        linha = Linha;
    }
    // The data rows, each as its cells joined by "|".
    QStringList dados(int Colunas) const
    {
        QStringList r;
        for (int l = 1; l < linhas; ++l) {
            QStringList c;
            for (int k = 0; k < Colunas; ++k)
                c << Celula(k, l);
            r << c.join(u'|');
        }
        return r;
    }
    void preencher(const QList<QStringList>& Linhas)
    {
        DefinirLinhas(int(Linhas.size()) + 1);
        for (int l = 0; l < Linhas.size(); ++l)
            for (int c = 0; c < Linhas[l].size(); ++c)
                DefinirCelula(c, l + 1, Linhas[l][c]);
    }

    int linhas = 2;
    int coluna = 0;
    int linha = 1;
    QMap<QPair<int, int>, QString> celulas;
};

class VisaoAutAbastFalsa : public VisaoControlesFalsa<IVisaoAutAbast> {
public:
    VisaoAutAbastFalsa() : VisaoControlesFalsa(controlesAutAbast::Nomes) {}

    IGradeTexto& Grade(const QString& Nome) override
    {
        Confere(Nome);
        return grades[Nome];
    }
    void DefinirStatus(const QString& Texto) override { status = Texto; }
    QString NivelAcesso() const override { return nivel; }
    void DefinirPrazos(const QList<QPair<QString, QString>>& Prazos) override { prazos = Prazos; }
    void DefinirGradePesquisa(const QList<QStringList>& Linhas) override { pesquisa = Linhas; }
    int LinhaPesquisa() const override { return linhaPesquisa; }
    void DefinirLinhaPesquisa(int Linha) override { linhaPesquisa = Linha; }
    void MostrarPesquisa(bool Sim) override { pesquisaVisivel = Sim; }
    bool PesquisarCliente(QString& CodCliente, QString& Nome) override
    {
        ++pesquisasCliente;
        CodCliente = clienteEscolhido;
        Nome = clienteEscolhido.isEmpty() ? QString() : QStringLiteral("ESCOLHIDO");
        return !clienteEscolhido.isEmpty();
    }
    bool PesquisarProduto(QString& CodProd, QString& Descricao) override
    {
        ++pesquisasProduto;
        CodProd = produtoEscolhido;
        Descricao = QString();
        return !produtoEscolhido.isEmpty();
    }
    bool DigitarPeriodo(QDate& DataIni, QDate& DataFim) override
    {
        DataIni = periodo.first;
        DataFim = periodo.second;
        return DataIni.isValid() && DataFim.isValid();
    }
    void AbrirCadastroClientes() override { abertos << QStringLiteral("clientes"); }
    void AbrirCadastroPrazos() override { abertos << QStringLiteral("prazos"); }
    void AbrirClientesCF() override { abertos << QStringLiteral("cf"); }
    void Beep() override { ++bipes; }
    void Fechar() override { fechada = true; }

    GradeTextoFalsa& grade(const char* Nome) { return grades[QString::fromLatin1(Nome)]; }

    QHash<QString, GradeTextoFalsa> grades;
    QString status;
    QString nivel = QStringLiteral("3");
    QList<QPair<QString, QString>> prazos;
    QList<QStringList> pesquisa;
    int linhaPesquisa = -1;
    bool pesquisaVisivel = false;
    QString clienteEscolhido;
    QString produtoEscolhido;
    int pesquisasCliente = 0;
    int pesquisasProduto = 0;
    QPair<QDate, QDate> periodo;
    QStringList abertos;
    int bipes = 0;
    bool fechada = false;
};

}  // namespace testeContratoAbastecimento
