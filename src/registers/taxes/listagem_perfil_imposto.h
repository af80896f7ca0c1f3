#pragma once

#include "printing/impressao_desenhada.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TPerfilimposto;
class QPagedPaintDevice;

// A product linked to a tax profile as the listing shows it.
struct TProdutoVinculadoPerfil {
    QString CodProd;       // 6
    QString DescProd;      // the first 85 characters of the three descriptions joined, trimmed
    QString Produto;       // CodProd + " - " + DescProd
    QString Unidade;       // the sale unit
    QString CodGrupo;
    QString DescGrupo;
    QString Grupo;         // CodGrupo + "-" + DescGrupo
    QString CodTipoProd;
    QString DescTipoProd;
    QString TipoProd;      // CodTipoProd + "-" + DescTipoProd
};

// The listing of a loaded tax profile: its header, its taxations with their
// IPI, PIS and COFINS data, the per-state rows of every taxation, its
// branches and operation types and, when asked, every product linked to it.
// Built from the profile's own objects (header, branches, operations,
// taxations each with its per-state rows); names and descriptions are read
// from their registers. The pages are text in a fixed-pitch font on A4.
class TListagemPerfilImposto {
public:
    // What the walk over the linked products reports and asks as it goes.
    struct TAcompanhamento {
        // The status text ("Processando registros n/total ...").
        std::function<void(const QString& Texto)> Status;
        // Whether Esc was pressed since the last call.
        std::function<bool()> EscPressionado;
        // With SomenteLista, each product for the shared list window.
        std::function<void(const QString& CodProd, const QString& Descricao)> Adicionar;
    };

    // The report variables.
    struct TVariaveis {
        QString DataHora;     // the movement date with the time now, "dd/MM/yyyy hh:mm"
        QString NomeEmpresa;  // the logged branch's name
        QString Versao;       // the system's display name and the program's version
        QString Usuario;      // "Usuário: " and the logged user
        QString Codigo;
        QString Descricao;
        QString Ativo;        // "Sim" or "Não"
    };

    static constexpr int kColunas = 120;
    static constexpr int kLinhasPorPagina = 80;

    // Perfil must outlive the listing.
    explicit TListagemPerfilImposto(const TPerfilimposto& Perfil);

    const TVariaveis& Variaveis() const { return variaveis_; }
    const QList<TProdutoVinculadoPerfil>& Produtos() const { return produtos_; }
    void LimpaProdutos() { produtos_.clear(); }

    // Whether any product is linked to the profile.
    bool PossuiProdutosVinculados() const;

    // Walks the products linked to the profile. With SomenteLista each one
    // goes to Acompanhamento.Adicionar; otherwise into Produtos(). Esc
    // pressed asks whether to stop ("Deseja abortar o processo?" with
    // SomenteLista, "Deseja abortar a listagem?" otherwise); Yes keeps what
    // was read. False when the profile has no linked product; a failure is
    // shown as a warning and answers true.
    bool FCarregaItensVinculados(bool SomenteLista, const TAcompanhamento& Acompanhamento);

    // A product's row as the listing shows it.
    static TProdutoVinculadoPerfil LinhaProduto(const QString& CodProd, const QString& Descricao,
                                                const QString& Descricao2, const QString& Descricao3,
                                                const QString& Unidade, const QString& CodGrupo,
                                                const QString& DescGrupo, const QString& CodTipoProd,
                                                const QString& DescTipoProd);

    // The pages, each a list of lines of at most kColunas characters.
    QList<QStringList> Paginas() const;
    // The pages drawn on the device; the number drawn.
    int Desenhar(QPagedPaintDevice& Dispositivo) const;
    IImpressaoDesenhada::Desenho Desenho() const;
    // The listing as a workbook: one tab per section, a header row each.
    void ExportarPlanilha(const QString& Arquivo) const;

private:
    struct TLinhaFilial {
        QString Codigo, Nome, Regime;
    };
    struct TLinhaOperacao {
        QString Codigo, Descricao, Cfops;
    };
    void carregaFiliais();
    void carregaOperacoes();
    QStringList corpo() const;
    QStringList cabecalho(int Pagina) const;

    const TPerfilimposto& perfil_;
    TVariaveis variaveis_;
    QList<TLinhaFilial> filiais_;
    QList<TLinhaOperacao> operacoes_;
    QList<TProdutoVinculadoPerfil> produtos_;
};

// The type text of a taxation: "Padrão", "Classificação fiscal",
// "Segmento de mercado" or "Classificação fiscal/Segmento de mercado".
QString TipoTributacaoPerfil(bool Padrao, const QString& CodClassificacaoFiscal, const QString& CodSegmento);
