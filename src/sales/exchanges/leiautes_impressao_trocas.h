#pragma once

#include <QDate>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

class QPagedPaintDevice;

// The exchange's printouts as data: the receipt's header, the lines, the
// receivables abated, the serials and lots and the listing's variables,
// every value already as the printout shows it.
namespace impressaoTrocas {

struct TComprovante {
    QString Idtroca;
    QDate Datatroca;
    QString Cliente;
    double Valor = 0;
    QString Filial;
    QString Filialcnpj;
    QString Endfilial;
    QString Cidade;
    QString Datadocto;
    std::optional<double> ValorSaidaCxa;
    double ValorAbatimento = 0;
    // What the receipt shows of its optional lines and blocks.
    bool MostraSaidaCaixa = false;
    bool MostraAbatimento = false;
    bool Reimpressao = false;
};

struct TLinha {
    QString Codprod;
    QString Descricao;
    QString Codgrade;
    QString DescGrade;
    QString Unidade;
    QString Qtdetroca;
    QString Valor;
    QString Tipodoctoorig;
    QString Documentoorig;
    QString Cliente;
    QString DescMotivo;
    QString Justificativa;
    QString GeraCredito;
    QString ControlaSerie;
    QString ControlaLote;
    int IdComp = 0;
};

struct TDocAbatimento {
    QString DocAbatimento;
    QString TipoDocto;
    QString VlrOrig;
    QString VlrAberto;
    QString Liquidacao;
};

struct TSerie {
    QString Codprod;
    QString Codgrade;
    QString Tipodocto;
    QString Coddocto;
    int IdComp = 0;
    QString Numserie;
};

struct TLote {
    QString Codprod;
    QString Codgrade;
    QString Tipodocto;
    QString Coddocto;
    int IdComp = 0;
    QString Codlote;
    double Qtdelote = 0;
};

struct TVariaveisListagem {
    QString DataHora;
    QString Versao;
    QString Usuario;
    QString Filial;
    QString ClienteCredito;
    QDate DataTroca;
    QString IdTroca;
    QString TotalTrocas;
    QString GeraCredito;
    QString UsuarioTroca;
};

// One thing drawn: a text in its box, a line across its box (plain or
// dotted) or a frame; millimetres from the page's top left corner.
struct TElemento {
    enum TTipo { Texto, Linha, Pontilhada, Moldura };
    TTipo Tipo = Texto;
    QRectF Area;
    QString Valor;
    QString Familia;
    int Pixels = 12;
    bool Negrito = false;
    // Qt::Alignment of the text: left, centred or right.
    int Alinhamento = 0x0001;
    bool Quebra = false;
};

struct TPaginas {
    QSizeF Tamanho;  // millimetres
    QList<QList<TElemento>> Paginas;
};

// The 70 mm receipt "DOCUMENTO DE TROCA": one page as long as its content.
TPaginas Comprovante(const TComprovante& Cabecalho, const QList<TLinha>& Linhas,
                     const QList<TDocAbatimento>& Documentos);
// "RELATÓRIO DE TROCA" on landscape A4, or on the upper half of a portrait
// A4 sheet with the signature lines (MeiaFolha); no page without lines.
TPaginas Listagem(const TVariaveisListagem& Variaveis, const QList<TLinha>& Linhas, const QList<TSerie>& Series,
                  const QList<TLote>& Lotes, bool MeiaFolha);

// The texts of the pages, top to bottom and left to right: one line per
// text, "----" for a line across, each page under "--- página N".
QStringList Texto(const TPaginas& Paginas);
// Draws the pages on the device; the number of pages drawn.
int Desenhar(QPagedPaintDevice& Dispositivo, const TPaginas& Paginas);

}  // namespace impressaoTrocas
