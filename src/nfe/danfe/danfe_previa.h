#pragma once

#include "nfe/danfe/documento_danfe.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TCdoperc;
class TICMS;
class TSQLConnection;
class TVendaNF;

// The DANFE of the invoice being billed, before it is transmitted: built
// from the sale (its items with their taxes, the order header, the
// customer and the transport record) instead of an authorised document.
// Number, key and bar codes are placeholder X characters and the layout is
// the one without fiscal value; nothing is stored.
struct TOpcoesDanfePrevia {
    TOpcoesDanfe Danfe;
    bool Produto3Descricoes = false;  // PARANF PRODUTO3DESCRICOES "S"
    bool DetalhaGradeSped = false;    // PARAMSPED speddetalhamentodegrade "S"
    bool RegimeSimples = false;       // the branch's RegimeTributario "S"
};

// The item rows and what the totals take from them.
struct TItensDanfePrevia {
    QList<TLinhaDanfe> Linhas;
    double DescontoItens = 0;     // quantity x unit discount plus the apportioned discount
    double TotalProdutos = 0;     // net totals of the goods items
    int ItensDiferidos = 0;
    double TotalDiferido = 0;
};

class TDanfePreviaBO {
public:
    // The layout's rows per page base: 20 portrait, 12 landscape.
    static int FBasePagina(bool Paisagem) { return Paisagem ? 12 : 20; }
    // The rows of the items, continuation lines included, without fillers.
    // Op is the sale's operation (nullptr when it has none); NCMs maps a tax
    // classification to its NCM, Grades a grid code to its name (or its
    // subgrids' names), Series an item's id to its serial numbers.
    static TItensDanfePrevia FMontaItens(TVendaNF& Venda, const TOpcoesDanfePrevia& Opcoes, const TCdoperc* Op,
                                         const QMap<QString, QString>& NCMs, const QMap<QString, QString>& Grades,
                                         const QMap<int, QString>& Series = {});
    // Fills the first page up to P - 2 rows, or, with P - 1 rows or more,
    // the rows after the first P - 2 up to a multiple of 31 (21 landscape).
    static void PPreenchePaginasPrevia(QList<TLinhaDanfe>& Linhas, bool Paisagem);
    // Greedy wrap by words at Largura characters, lines right-trimmed.
    static QStringList PQuebraTextoPrevia(const QString& Texto, int Largura);
    // "4" for a rice ICMS anticipation, else the operation's NfeAjuste.
    static QString FTipoAjuste(const TCdoperc& Op);
    // The NF-e purpose of the operation: 1 normal, 2 complement, 3
    // adjustment, 4 return.
    static QString FFinalidadeNFe(const TCdoperc& Op, bool Complemento);
    // Whether the vehicle is printed, for the operation's NOP, the branch's
    // state, the states of PARADIV UF_GERAVEICULOTRANSPORTE and the two cities.
    static bool FGeraVeiculoTransporte(const QString& Nop, const QString& UFFilial, const QString& EstadosParametro,
                                       const QString& CidadeFilial, const QString& CidadeCliente);
    // The destination-state shares of an item's ICMS.
    static QString TextoICMSUFDestItem(const TICMS& Icms);
    // The FCP and destination-state totals of the sale; TextoNaoCobranca
    // when there are none.
    static QString TextoFCPTotais(TVendaNF& Venda, const QString& TextoNaoCobranca);
    // The receipt stub's text, split in landscape where it passes 90
    // characters.
    static void PTextoRecebemos(const QString& Empresa, bool Paisagem, QString& Texto, QString& Texto2);

    // Everything the preview prints, read for the branch of the sale's order.
    static TDocumentoDanfe FMontaDocumento(TSQLConnection* Conexao, TVendaNF& Venda);
    // Builds the preview and shows it (printed at once when the branch
    // prints the DANFE directly), then the agrochemical term of a stored
    // invoice that sells such products. Register and drawing failures are
    // raised.
    static void VisualizarDanfe(TSQLConnection* Conexao, TVendaNF& Venda);
};
