#pragma once

#include "printing/layouts/tabelas_tabulacao.h"

#include <QString>

// What sets one layout editor apart from the others: its table, its rules
// and its messages. The invoice, service-line, exit, purchase-order and
// counter-order editors share one design and differ only in these.

// The register's yes/no option beyond the common entries.
enum class TOpcaoExtraTabulacao {
    Nenhuma,
    Asteriscos,    // ASTERISCOSSENAOULTPAGINA
    UltimaPagina,  // DADOULTIMAPAGINA
};

struct TTextosEditorTabulacao {
    QString IncluirVazia;       // to the printed list, with the other list empty
    QString IncluirSemSelecao;  // ... with nothing selected
    QString ExcluirVazia;       // back, with the printed list empty
    QString ExcluirSemSelecao;  // ... with nothing selected
    QString OrdemSemSelecao;    // up or down with nothing selected
    QString NenhumDisponivel;   // "Inclui Todos" with nothing to move
    QString NenhumSelecionado;  // "Exclui Todos" with nothing printed
    QString Limite;             // the printed list is full; empty: no limit
    QString GerarSemCampos;     // "Gera Tabulação" with nothing printed
    QString NenhumCadastrado;   // Alterar, Excluir or Pesquisar on an empty table
    QString AlterarSemCampo;    // Alterar with no field on show; empty: the
                                // name is typed in an empty register
    QString NavegarVazia;       // previous or next on an empty table
    QString ConfirmaExclusao;
    QString NomeEmBranco;
    QString NomeRepetido;       // another field already has the name
    QString TamanhoNegativo;
    QString NaoAchou;           // the field being altered is gone
    QString Gravado;            // the grid was accepted
};

struct TPerfilEditorTabulacao {
    QString Caption;
    TTabelaTabulacao Tabela = TTabelaTabulacao::NotaFiscal;
    bool LimiteCampos = false;      // at most MaximoCampos printed fields
    bool BlocoProduto = false;      // product fields kept together in the printed list
    bool SeletorMemoria = false;    // the memory-field picker on an empty name
    bool DuploClique = false;       // a double-click on a list moves the entry
    bool SelecionaPrimeiro = false; // a move with nothing selected selects the first entry
    bool NomeMaiusculo = false;     // names upper case, the caption following the name
    bool CampoLivreMemoria = false; // a name typed as "CAMPOLIVRE..." selects "Memória"
    TOpcaoExtraTabulacao OpcaoExtra = TOpcaoExtraTabulacao::Nenhuma;
    QString CaptionOpcaoExtra;
    bool EscTabulacaoFecha = true;  // Esc on the "Tabulação" tab closes the screen
    QString HintPesquisar;
    TTextosEditorTabulacao Textos;

    static const TPerfilEditorTabulacao& NotaFiscal();
    static const TPerfilEditorTabulacao& Servico();
    static const TPerfilEditorTabulacao& Saidas();
    static const TPerfilEditorTabulacao& OrdemCompra();
    static const TPerfilEditorTabulacao& Lancamentos();
};
