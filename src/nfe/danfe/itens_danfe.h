#pragma once

#include "nfe/danfe/opcoes_danfe.h"

#include <QList>
#include <QString>
#include <memory>

namespace nfe {
class TXMLTNFe;
class TXMLICMS;
class TXMLDet;
class TXMLICMSUFDest;
class TXMLICMS10;
}  // namespace nfe

// One printed line of the DANFE's product block: an item, a continuation
// line of its description (only Seq and xProd) or an empty filler line
// (only Seq).
struct TLinhaDanfe {
    int Seq = 0;
    QString Item, cProd, xProd, cst, cfop, uCom, qCom, vUnTrib, vTotal, vbcIcms, vIcms, vIpi, AliqIcms, AliqIpi;
    QString Ncm, vBcIcmsST, vIcmsST, vDescItem, Iva, vTotalLiqProd, vUnCom, QtdAdc;
};

// A stored item row of the invoice, for the check that the printed products
// belong to it.
struct TItemNotaDanfe {
    QString CodProd;
    QString Referencia;
    double QuantidadeAdicional = 0;
};

// What the item lines need of the stored invoice.
struct TNotaItensDanfe {
    QString NumNF;
    QList<TItemNotaDanfe> Itens;
    // The check is skipped (adjustment note without items, freight CT-e
    // annulment note).
    bool DispensaVerificacao = false;
};

// The seven ICMS texts of an item as the XML writes them.
struct TValoresIcmsDanfe {
    QString Cst = QStringLiteral("0"), Base = QStringLiteral("0"), Valor = QStringLiteral("0"),
            Aliquota = QStringLiteral("0"), BaseST = QStringLiteral("0"), ValorST = QStringLiteral("0"),
            Mva = QStringLiteral("0");
};

struct TItensDanfe {
    QList<TLinhaDanfe> Linhas;
    double SomaIcms = 0;
    double SomaST = 0;
};

class TItensDanfeBO {
public:
    // One line per det and one per further description line; Projeto is the
    // chosen layout without its "Ref" suffix. When not Imprimir (the PDF run
    // before an e-mail) every product must belong to the invoice.
    static TItensDanfe FMontaItens(const nfe::TXMLTNFe& NFe, const TOpcoesDanfe& Opcoes, const QString& Projeto,
                                   bool Imprimir, const TNotaItensDanfe& Nota);
    // Appends the empty rows that fill the pages.
    static void PPreenchePaginas(QList<TLinhaDanfe>& Linhas, int PrimeiraPagina, int DemaisPaginas);

    static TValoresIcmsDanfe PRetornaValoresICMS(const nfe::TXMLICMS& Icms);
    static QString FRetornaCSTCSOSN(const nfe::TXMLICMS& Icms);
    // The description before wrapping.
    static QString FDescricaoItem(const nfe::TXMLTNFe& NFe, int Indice, const TOpcoesDanfe& Opcoes,
                                  const QString& Projeto);
    static int FLarguraDescricao(const TOpcoesDanfe& Opcoes, const QString& Projeto);
    static void PTextoLotesItem(const nfe::TXMLTNFe& NFe, int Indice, QString& Texto);
    static QString PTextoCodigoANP(const QString& Texto, const QString& CodigoANP, bool ImpDescCodANP);
    static QString PPosicionaRefFabricante(const QString& Texto, bool ImpRefFabricante, bool ImpReferencia,
                                           bool Paisagem, bool ImpDescontoItem, const QString& TextoANP);
    static QString PTextoICMSUFDest(const QString& Texto, const nfe::TXMLICMSUFDest& Grupo);
    static QString PTextoICMSST(const QString& Texto, const nfe::TXMLICMS10& Grupo);
    static int FLarguraRefFabricante(bool ImpReferencia, bool Paisagem, bool ImpDescontoItem);
    static int FEspacosRefFabricante(const QString& Cabeca, int Largura);
    static int FTamanhoUltimaPalavra(const QString& Texto, int Largura);
};
