#pragma once

#include "printing/layouts/linha_tabulacao.h"
#include "printing/layouts/perfil_editor_tabulacao.h"
#include "printing/layouts/tabulacao_dao.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

class TCustomConnection;

// One line of the positions grid: the printed field's name and where it is
// printed.
struct TLinhaGradeTabulacao {
    QString Nome;
    int Linha = 0;
    int Coluna = 0;
    int Tamanho = 0;
    int Decimais = 0;
};

// What a layout editor does with its table, apart from its widgets: the two
// lists in which the user chooses the fields to print and their order, the
// positions grid read from the table and written back by the accept step,
// the field register and the fixed rows. Operations that can refuse answer
// the message to show (empty: done); the screen shows it.
//
// The accept step keeps the printers' contract: the printed fields end at
// POSICAO 1..n in the order of the printed list, every other field after
// them is not printed, and positions stay unique at every step (they are
// exchanged through a spare number, never renumbered).
class TEditorTabulacao {
public:
    static constexpr int MaximoCampos = 120;

    TEditorTabulacao(TCustomConnection* Conexao, const TPerfilEditorTabulacao& Perfil);
    virtual ~TEditorTabulacao();
    TEditorTabulacao(const TEditorTabulacao&) = delete;
    TEditorTabulacao& operator=(const TEditorTabulacao&) = delete;

    const TPerfilEditorTabulacao& Perfil() const { return perfil_; }
    TCustomConnection* Conexao() const { return conexao_; }
    TTabulacaoDao& Dao() { return dao_; }

    // ---- the lists
    // The printed list (in print order) and the list of fields not printed
    // (alphabetical).
    const QStringList& Impressos() const { return impressos_; }
    const QStringList& NaoImpressos() const { return naoImpressos_; }
    // Whether the lists and the grid reflect the table.
    bool EmSincronia() const { return emSincronia_; }
    void MarcarSincronia(bool Sim) { emSincronia_ = Sim; }

    // Both lists from the table: fixed rows left out, rows with
    // SELECIONADO_IMPRESSO "N" not printed, the others printed.
    void PreencherListas();
    // The list of fields not printed again from the table; the printed list
    // stays as it is.
    void RecarregarNaoImpressos();

    // The entry of the list not printed at Indice (-1: none selected) to the
    // printed list: at its end, or right after the product fields already
    // there when the editor keeps them in a block.
    QString Incluir(int Indice);
    // The printed entry at Indice back to the list not printed.
    QString Excluir(int Indice);
    QString IncluirTodos();
    QString ExcluirTodos();
    // The printed entry at Indice changes places with its neighbour; the
    // first does not go up nor the last down. Indice follows the entry.
    QString Subir(int& Indice);
    QString Descer(int& Indice);
    bool EhDadoProduto(const QString& Nome) const { return produto_.value(Nome); }

    // ---- the grid
    // One grid line per printed field, from its row; a message when nothing
    // is printed, or more fields than the grid has lines (the editors
    // without a limit on the printed list refuse them here, before a field
    // past the grid could be written without its place).
    QString GerarTabulacao(QList<TLinhaGradeTabulacao>& Grade);
    // The message when the printed list has more fields than the grid has
    // lines; empty otherwise.
    QString LimiteExcedido() const;
    // Accept, first part: each printed field takes its grid line, is marked
    // printed and takes POSICAO n (n from 1, in list order).
    void GravarPosicoes(const QList<TLinhaGradeTabulacao>& Grade);
    // Accept, last part: every field after the last printed one is not
    // printed; the lists are in step.
    void EncerrarAceite();
    // The service lines' accept, which renumbers instead of exchanging:
    // every row (fixed ones included) is first not printed at POSICAO 99,
    // then each printed field takes its grid line, is printed and takes
    // POSICAO n.
    void RenumerarPosicoes(const QList<TLinhaGradeTabulacao>& Grade);
    // Runs the writes of one accept (the positions, the fixed rows, the
    // closing step) in one transaction: a failure half-way leaves the
    // layout as it was, never with positions exchanged part-way.
    void Aceitar(const std::function<void()>& Gravacao);

    // ---- fixed rows
    std::optional<TLinhaTabulacao> LinhaFixa(const QString& Nome) { return dao_.PorNome(Nome); }
    // TAMANHO, COLUNA or SELECIONADO_IMPRESSO "S" of the row of that name; 0
    // or no when it is missing.
    int ValorFixo(const QString& Nome);
    int ColunaFixo(const QString& Nome);
    bool LigadoFixo(const QString& Nome);
    // Writes a fixed row: found by name, or appended Salto places after the
    // highest position; its value, its yes/no value and, when given, its
    // column.
    void GravarCampoFixo(const QString& Nome, bool Ligado, int Valor, std::optional<int> Coluna = {},
                         int Salto = 1);
    // The print order of the items ("Ordem de Impressão"): 1 by code, 2
    // alphabetical, 0 the printer's; the row is created not printed when
    // missing.
    void GravarOrdemImpressao(int Valor);
    // A fixed row appended, when missing, with that yes/no mark, not a
    // product field; an existing row is left alone.
    void CriarCampoFixo(const QString& Nome, const QString& Marca);
    // Fixed rows that carry one value: TAMANHO, or SELECIONADO_IMPRESSO "S"
    // or "N"; found by name and updated, or appended after every row.
    void GravarValorFixo(const QString& Nome, int Tamanho);
    void GravarLigadoFixo(const QString& Nome, bool Ligado);
    // A numeric fixed row of the service lines: TAMANHO the value, not
    // printed, at POSICAO 999.
    void GravarFixoServico(const QString& Nome, int Valor);

    // ---- the field register
    // The fields (no fixed rows) in name order.
    QList<TLinhaTabulacao> Cadastro();
    // A new field, not printed, after every row, with the register's
    // entries.
    void IncluirCampo(const TLinhaTabulacao& Entradas);
    // The field named NomeAlterado takes the register's entries, keeping its
    // place; false when there is no such field.
    bool AlterarCampo(const QString& NomeAlterado, const TLinhaTabulacao& Entradas);
    // Whether a row other than the one named Proprio already has that
    // name: the printers and the editor find a row by its name, so a second
    // one would never be reached.
    bool NomeEmUso(const QString& Nome, const QString& Proprio = {});
    // Deletes the field of that name; false when there is none.
    bool ExcluirCampo(const QString& Nome);
    // The service lines' register: the field of that CODIGO (none: a new
    // one, CODIGO the highest plus 1) takes the entries, leaves the printed
    // layout (POSICAO 999, not printed, LINHA and COLUNA 0) and is no fixed
    // row; the asterisk mark is written only with ComAsteriscos. False when
    // the field of that CODIGO is gone. One transaction of its own (the
    // caller's when one is open): undone whole on a failure.
    bool GravarCampoServico(const TLinhaTabulacao& Entradas, std::optional<int> Codigo, bool ComAsteriscos);
    // The register's entries of De (name, caption, width, decimals, kind, the
    // four data-set entries, product data and the editor's extra option)
    // into Para.
    void CopiarEntradas(const TLinhaTabulacao& De, TLinhaTabulacao& Para) const;
    // The extra option's value in a row.
    bool OpcaoExtra(const TLinhaTabulacao& Linha) const;
    void DefinirOpcaoExtra(TLinhaTabulacao& Linha, bool Valor) const;

private:
    bool gravarCampoServico(const TLinhaTabulacao& Entradas, std::optional<int> Codigo, bool ComAsteriscos);
    // The row of the printed field at Indice with its grid line, marked
    // printed; none when the field has no row.
    std::optional<TLinhaTabulacao> linhaImpressa(int Indice, const QList<TLinhaGradeTabulacao>& Grade);
    // The row of that name, or a new fixed row after every row (with the
    // next CODIGO where the table is keyed by it).
    std::pair<TLinhaTabulacao, bool> linhaFixa(const QString& Nome, int Salto = 1);
    void gravar(const TLinhaTabulacao& Linha, bool Nova);
    void gravarFixo(const QString& Nome, const std::function<void(TLinhaTabulacao&)>& Valores, int Salto = 1);
    void lerProdutos(const QList<TLinhaTabulacao>& Linhas);
    void inserirNaoImpresso(const QString& Nome);
    bool cheio() const;

    TCustomConnection* conexao_;
    const TPerfilEditorTabulacao& perfil_;
    TTabulacaoDao dao_;
    QStringList impressos_;
    QStringList naoImpressos_;
    QHash<QString, bool> produto_;
    bool emSincronia_ = true;
};
