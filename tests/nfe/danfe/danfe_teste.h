#pragma once

// What the DANFE tests share: the issued NF-e of the binding's tests,
// reshaped by plain text replacements, read through the binding.

#include "nfe/binding/classes_nfe.h"
#include "nfe/binding/nfe_exemplo.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QStringList>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& Texto, std::ostream* os) { *os << '"' << Texto.toStdString() << '"'; }

namespace danfeTeste {

inline std::shared_ptr<nfe::TXMLTNFe> ler(const QByteArray& Xml)
{
    return xmlbind::lerRaiz<nfe::TXMLTNFe>(QString::fromUtf8(Xml), "NFe", nfe::NamespaceNFe);
}

// The sample with the first occurrence of De replaced.
inline QByteArray trocar(QByteArray Xml, const QByteArray& De, const QByteArray& Para)
{
    const qsizetype i = Xml.indexOf(De);
    if (i >= 0)
        Xml.replace(i, De.size(), Para);
    return Xml;
}

// The text between the first Inicio and the first Fim after it (both
// included) replaced.
inline QByteArray trocarTrecho(QByteArray Xml, const QByteArray& Inicio, const QByteArray& Fim, const QByteArray& Para)
{
    const qsizetype i = Xml.indexOf(Inicio);
    const qsizetype f = Xml.indexOf(Fim, i);
    if (i >= 0 && f >= 0)
        Xml.replace(i, f + Fim.size() - i, Para);
    return Xml;
}

inline QByteArray ide(QByteArray Xml, const char* Tag, const QByteArray& Valor)
{
    const QByteArray abre = QByteArray("<") + Tag + ">";
    const QByteArray fecha = QByteArray("</") + Tag + ">";
    return trocarTrecho(Xml, abre, fecha, abre + Valor + fecha);
}

// Instalments and payment entries of the sample replaced: Pags as "tPag=vPag".
inline QByteArray pagamentos(const QByteArray& Xml, const QStringList& Pags, int Dups)
{
    QByteArray cobr;
    if (Dups > 0) {
        cobr = "<cobr>";
        for (int i = 1; i <= Dups; ++i)
            cobr += "<dup><nDup>" + QByteArray::number(i).rightJustified(3, '0') + "</nDup><dVenc>2024-" +
                    QByteArray::number(i % 12 + 1).rightJustified(2, '0') + "-10</dVenc><vDup>" +
                    QByteArray::number(10 * i) + ".00</vDup></dup>";
        cobr += "</cobr>";
    }
    QByteArray pag = "<pag>";
    for (const QString& p : Pags) {
        const QStringList partes = p.split(u'=');
        pag += "<detPag><tPag>" + partes[0].toLatin1() + "</tPag><vPag>" + partes[1].toLatin1() + "</vPag></detPag>";
    }
    pag += "</pag>";
    return trocarTrecho(Xml, "<cobr>", "</pag>", cobr + pag);
}

// One item of our own: the product fields, the ICMS group and the
// additional text.
struct TItemTeste {
    QByteArray xProd = "ARRUELA LISA";
    QByteArray infAdProd;
    QByteArray icms = "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>12.00</pICMS>"
                      "<vICMS>12.00</vICMS></ICMS00>";
    QByteArray prodExtra;   // elements after indTot (rastro, med, comb)
    QByteArray impostoExtra;  // elements after COFINS (ICMSUFDest)
    QByteArray vDesc;
};

inline QByteArray item(int n, const TItemTeste& I)
{
    const QByteArray i = QByteArray::number(n);
    return "<det nItem=\"" + i + "\"><prod><cProd>P" + i + "</cProd><cEAN>SEM GTIN</cEAN><xProd>" + I.xProd +
           "</xProd><NCM>73181500</NCM><CFOP>6102</CFOP><uCom>UN</uCom><qCom>2.5000</qCom>"
           "<vUnCom>40.0000000000</vUnCom><vProd>100.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib>"
           "<qTrib>2.5000</qTrib><vUnTrib>40.0000000000</vUnTrib>" +
           (I.vDesc.isEmpty() ? QByteArray() : "<vDesc>" + I.vDesc + "</vDesc>") + "<indTot>1</indTot>" +
           I.prodExtra + "</prod><imposto><ICMS>" + I.icms +
           "</ICMS><IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>5.00</pIPI><vIPI>5.00</vIPI>"
           "</IPITrib></IPI>" + I.impostoExtra + "</imposto>" +
           (I.infAdProd.isEmpty() ? QByteArray() : "<infAdProd>" + I.infAdProd + "</infAdProd>") + "</det>";
}

// The sample's items replaced by these.
inline QByteArray itens(const QByteArray& Xml, const QList<TItemTeste>& Itens)
{
    QByteArray dets;
    for (int n = 0; n < Itens.size(); ++n)
        dets += item(n + 1, Itens[n]);
    const qsizetype i = Xml.indexOf("<det ");
    const qsizetype f = Xml.lastIndexOf("</det>");
    QByteArray x = Xml;
    x.replace(i, f + 6 - i, dets);
    return x;
}

// A stand-in `lp` first on PATH: each call appends what it is sent to one
// file, and it ends with the code given.
class LpDanfe {
public:
    explicit LpDanfe(int Saida) : path_(qgetenv("PATH"))
    {
        QFile f(dir_.filePath(QStringLiteral("lp")));
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("#!/bin/sh\ncat >> '%1/recebido'\nexit %2\n").arg(dir_.path()).arg(Saida).toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", dir_.path().toLocal8Bit() + ':' + path_);
    }
    ~LpDanfe() { qputenv("PATH", path_); }
    int pdfs() const
    {
        QFile f(dir_.filePath(QStringLiteral("recebido")));
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count("%PDF")) : 0;
    }

private:
    QTemporaryDir dir_;
    QByteArray path_;
};

}  // namespace danfeTeste
