/*
 * Replaces the tax-profile register's screen, its dialogs and its tax fields with in-memory
 * doubles, so the engine can be driven without a window. The screen double keeps what was last
 * written under a control name and hands it back to the matching getter. The dialog double adds
 * one word per recorded call to a list, and the tax-field double keeps a set of taxation IDs.
 * State is public: a test sets the answers before acting and reads the traces afterwards.
 */
#pragma once

#include "registers/taxes/perfil/controles_perfil_imposto.h"
#include "registers/taxes/perfil/impostos_tributacao_perfil.h"
#include "registers/taxes/perfil/porta_perfil_imposto.h"
#include "registers/taxes/perfil/visao_perfil_imposto.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <QList>
#include <QSet>

// The tax-profile register's screen for engine tests: the controls, grids,
// lists and status panels in tables, the tabs brought forward recorded. A
// list's text is the entry its index chooses.
class VisaoPerfilImpostoFalsa : public VisaoControlesFalsa<IVisaoPerfilImposto> {
public:
    VisaoPerfilImpostoFalsa() : VisaoControlesFalsa(controlesPerfilImposto::Nomes) {}

    void MostrarAba(const QString& Aba) override { aba = Aba; }
    QString AbaAtual() const override { return aba; }
    // A panel not written yet reads as a null string; value() does not insert, so reading leaves
    // paineis unchanged.
    QString Painel(int Indice) const override { return paineis.value(Indice); }
    void DefinirPainel(int Indice, const QString& Texto) override { paineis[Indice] = Texto; }
    // The comma operator runs Confere for its effect and then yields the rows, which are an empty
    // list for a grid not filled yet.
    QList<QStringList> Grade(const QString& Controle) const override { return Confere(Controle), grades.value(Controle); }
    void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) override
    {
        Confere(Controle);
        grades[Controle] = Linhas;
    }
    // -1 stands for no current row. DefinirGrade does not touch linhas, so a row chosen before a
    // refill stays chosen, even past the new end.
    int LinhaAtual(const QString& Controle) const override { return linhas.value(Controle, -1); }
    void DefinirLinhaAtual(const QString& Controle, int Linha) override { linhas[Controle] = Linha; }
    void DefinirColuna(const QString& Controle, int Coluna, const QString& Titulo, bool Visivel) override
    {
        Confere(Controle);
        // A hidden column is stored as a null string, so a visible column with an empty title
        // can't be told from it by isEmpty().
        colunas[Controle][Coluna] = Visivel ? Titulo : QString();
    }
    void DefinirItens(const QString& Controle, const QStringList& Lista) override
    {
        Confere(Controle);
        itens[Controle] = Lista;
        // New entries drop the old choice: index and text are reset together so that neither
        // refers to the former list.
        indices[Controle] = -1;
        textos[Controle].clear();
    }
    int Indice(const QString& Controle) const override { return indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int I) override
    {
        Confere(Controle);
        indices[Controle] = I;
        const QStringList lista = itens.value(Controle);
        // An index out of range is kept as given but yields no text. With three entries, 2 gives
        // the last one, while 3 and -1 give an empty string.
        textos[Controle] = I >= 0 && I < lista.size() ? lista[I] : QString();
    }
    // The pairs are discarded, so a test can't read back what was offered here.
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>&) override { Confere(Controle); }
    void DefinirLegenda(const QString& Controle, const QString& Legenda) override
    {
        Confere(Controle);
        legendas[Controle] = Legenda;
    }
    void Ampulheta(bool) override {}

    QString aba;
    QHash<int, QString> paineis;
    QHash<QString, QList<QStringList>> grades;
    QHash<QString, int> linhas;
    QHash<QString, QHash<int, QString>> colunas;
    QHash<QString, int> indices;
    QHash<QString, QString> legendas;
};

// The dialogs the register opens, recorded; the search answers Escolhido.
class PortaPerfilImpostoFalsa : public IPortaPerfilImposto {
public:
    // The call is recorded first, then the comma operator returns Escolhido, which is 0 unless the
    // test sets it beforehand.
    int PesquisarPerfil() override { return chamadas << QStringLiteral("pesquisa"), Escolhido; }
    void ConfigurarPerfil() override { chamadas << QStringLiteral("configurar"); }
    void ListarPerfil(int) override { chamadas << QStringLiteral("listar"); }
    void MostrarProdutosVinculados(int) override { chamadas << QStringLiteral("vinculados"); }
    bool LiberarSenhaAlcada() override { return chamadas << QStringLiteral("senha"), Liberar; }
    void AbrirClassificacoesFiscais() override { chamadas << QStringLiteral("classificacoes"); }
    void AbrirSegmentos() override { chamadas << QStringLiteral("segmentos"); }
    bool Ativa() const override { return true; }
    void FecharJanela() override { chamadas << QStringLiteral("fechar"); }

    int Escolhido = 0;
    bool Liberar = false;
    QStringList chamadas;
};

// The tab's tax fields: every check passes; the per-state rows stored and
// dropped are recorded by taxation ID.
class ImpostosTributacaoFalsos : public IImpostosTributacaoPerfil {
public:
    void Habilitar(bool Sim) override { habilitados = Sim; }
    void Limpar() override {}
    void Mostrar(const TPerfilimposto_tributacao&) override {}
    bool Validar() override { return true; }
    void Copiar(TPerfilimposto_tributacao&) override {}
    void GravarUF(int IdTributacao) override { guardadas.insert(IdTributacao); }
    void ExcluirUF(int IdTributacao) override
    {
        // The ID goes into excluidas even when it was not stored, and a repeated call lists it
        // twice. LimparUF, by contrast, leaves no trace there.
        guardadas.remove(IdTributacao);
        excluidas << IdTributacao;
    }
    void LimparUF() override { guardadas.clear(); }
    void CarregarUF(int IdTributacao, const QString&, const TColPerfilimposto_tributacao_uf&) override
    {
        // The rows are ignored: loading even an empty collection marks the ID as stored and makes
        // TemUF true.
        guardadas.insert(IdTributacao);
    }
    bool TemUF() const override { return !guardadas.isEmpty(); }
    // Callers receive a null pointer here, not an empty collection.
    std::unique_ptr<TColPerfilimposto_tributacao_uf> LinhasUF(int, int) override { return nullptr; }
    void TravarST() override {}
    void FocarAliqIPI() override {}
    void DefinirAliqIPI(double) override {}
    void MostrarICMSUFDest(bool) override {}

    bool habilitados = false;
    QSet<int> guardadas;
    QList<int> excluidas;
};
