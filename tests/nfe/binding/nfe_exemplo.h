/*
 * Assembles the document as one run of bytes: nfe() joins the fixed header, one item() per good,
 * the totals and closing groups, and assinatura() if asked for. The same options give the same
 * bytes, with no white space between elements. Tests look for exact pieces of this text and for
 * its values, so a change here has to be carried over to them. The elements keep the order of the
 * official schema, against which the default document is validated.
 */
#pragma once

// An issued NF-e of our own for the binding's tests and benchmark: a sale of
// Itens goods from a branch in São Paulo to a company in Minas Gerais, with
// transport, instalments, payment and additional data, signed with a
// signature of the right shape (its values are not a real signature). The
// odd items are taxed in full (ICMS00), the even ones with ST (ICMS10); the
// first carries two NVE codes, a batch and the interstate-sale group.

#include <QByteArray>
#include <QString>

namespace nfeExemplo {

// The defaults give three items, so both kinds of taxation occur and one odd item comes without
// the extras of the first. Being a plain aggregate, it can be filled by name, as in {.Itens = 1,
// .Assinada = false}.
struct TOpcoes {
    int Itens = 3;
    bool Assinada = true;
};

// Expects n to start at 1. It is the item number and also ends up in the product code, the
// description and the additional text, so item 2 can be recognised by P2 and "Item 2".
inline QByteArray item(int n)
{
    const QByteArray i = QByteArray::number(n);
    QByteArray icms;
    if (n % 2 == 1) {
        // 12% of the base of 100.00 gives the 12.00 of tax.
        icms = "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>12.00</pICMS>"
               "<vICMS>12.00</vICMS></ICMS00>";
    } else {
        // The ST base is 100.00 plus the 40% margin, 140.00. 18% of it is 25.20, and less the
        // 12.00 of the item's own tax that leaves 13.20.
        icms = "<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>12.00</pICMS>"
               "<vICMS>12.00</vICMS><modBCST>4</modBCST><pMVAST>40.00</pMVAST><vBCST>140.00</vBCST>"
               "<pICMSST>18.00</pICMSST><vICMSST>13.20</vICMSST></ICMS10>";
    }
    // Two codes in a row make NVE a list to be read in order; from the second item on the element
    // is left out entirely.
    const QByteArray nve = n == 1 ? "<NVE>AA0001</NVE><NVE>BB0002</NVE>" : "";
    // The batch covers the whole quantity sold, 10 units, and stands at the end of prod.
    const QByteArray rastro = n == 1 ? "<rastro><nLote>L2024-07</nLote><qLote>10.000</qLote><dFab>2024-01-15</dFab>"
                                       "<dVal>2026-01-15</dVal></rastro>"
                                     : "";
    // 2% of 100.00 gives the 2.00 of vFCPUFDest. The difference between 18% and 12% gives 6.00,
    // which goes in full to the destination because the share is 100%, so vICMSUFRemet is 0.00.
    const QByteArray difal = n == 1 ? "<ICMSUFDest><vBCUFDest>100.00</vBCUFDest><pFCPUFDest>2.00</pFCPUFDest>"
                                      "<pICMSUFDest>18.00</pICMSUFDest><pICMSInter>12.00</pICMSInter>"
                                      "<pICMSInterPart>100.00</pICMSInterPart><vFCPUFDest>2.00</vFCPUFDest>"
                                      "<vICMSUFDest>6.00</vICMSUFDest><vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest>"
                                    : "";
    // Neighbouring literals are joined by the compiler, while each + needs a QByteArray on one
    // side, so the variable pieces hold the chain together. Ten units at 10.00 make the 100.00
    // used as base by the taxes. The ampersand has to be written as an entity here and is read
    // back as a plain &.
    return "<det nItem=\"" + i + "\"><prod><cProd>P" + i + "</cProd><cEAN>SEM GTIN</cEAN>"
           "<xProd>PARAFUSO SEXTAVADO " + i + " &amp; PORCA</xProd><NCM>73181500</NCM>" + nve +
           "<CFOP>6102</CFOP><uCom>UN</uCom><qCom>10.0000</qCom><vUnCom>10.0000000000</vUnCom>"
           "<vProd>100.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>10.0000</qTrib>"
           "<vUnTrib>10.0000000000</vUnTrib><indTot>1</indTot>" + rastro + "</prod>"
           "<imposto><vTotTrib>31.45</vTotTrib><ICMS>" + icms + "</ICMS>"
           "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>5.00</pIPI><vIPI>5.00</vIPI></IPITrib></IPI>"
           "<PIS><PISAliq><CST>01</CST><vBC>100.00</vBC><pPIS>1.65</pPIS><vPIS>1.65</vPIS></PISAliq></PIS>"
           "<COFINS><COFINSAliq><CST>01</CST><vBC>100.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>7.60</vCOFINS>"
           "</COFINSAliq></COFINS>" + difal + "</imposto><infAdProd>Item " + i + "</infAdProd></det>";
}

// Declares its own default namespace, so none of its elements belong to the NF-e namespace around
// it.
inline QByteArray assinatura()
{
    // The Reference URI is "#" followed by the Id of infNFe in nfe(); the two have to be changed
    // together.
    return "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
           "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
           "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
           "<Reference URI=\"#NFe35240512345678000195550010000012341123456780\"><Transforms>"
           "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
           "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
           "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
           "<DigestValue>q1IkWmO7hUkYsiZP5Mh0Pdn2tdw=</DigestValue></Reference></SignedInfo>"
           "<SignatureValue>TW92YW50YSBleGVtcGxv</SignatureValue>"
           "<KeyInfo><X509Data><X509Certificate>TW92YW50YSBjZXJ0aWZpY2Fkbw==</X509Certificate></X509Data></KeyInfo>"
           "</Signature>";
}

// Called without arguments it gives the signed document with three items that the tests take as
// their starting point.
inline QByteArray nfe(const TOpcoes& Opcoes = {})
{
    QByteArray itens;
    // Counts from 1 because item() uses the number as nItem and gives the extras to number 1.
    for (int n = 1; n <= Opcoes.Itens; ++n)
        itens += item(n);
    // Items are worth 100.00 apiece, so three give "300.00". The text goes into the goods, note
    // and invoice totals and the second payment; the tax totals, instalments and first payment are
    // fixed amounts.
    const QByteArray total = QByteArray::number(Opcoes.Itens * 100) + ".00";
    // The XML declaration has to be the very first bytes. The issuer's address has an xCpl and the
    // recipient's has none, a difference the tests rely on. The signature goes behind infNFe, as
    // the last child of NFe, and without it nothing is written in its place.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
           "<infNFe versao=\"4.00\" Id=\"NFe35240512345678000195550010000012341123456780\">"
           "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA DE MERCADORIA</natOp><mod>55</mod><serie>1</serie>"
           "<nNF>1234</nNF><dhEmi>2024-05-10T10:00:00-03:00</dhEmi><dhSaiEnt>2024-05-10T11:00:00-03:00</dhSaiEnt>"
           "<tpNF>1</tpNF><idDest>2</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis>"
           "<cDV>0</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal><indPres>1</indPres>"
           "<procEmi>0</procEmi><verProc>Movanta 1.0</verProc></ide>"
           "<emit><CNPJ>12345678000195</CNPJ><xNome>FERRAGENS MOVANTA LTDA</xNome><xFant>MOVANTA</xFant>"
           "<enderEmit><xLgr>RUA DAS PALMEIRAS</xLgr><nro>100</nro><xCpl>SALA 2</xCpl><xBairro>CENTRO</xBairro>"
           "<cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP><cPais>1058</cPais>"
           "<xPais>BRASIL</xPais><fone>1133334444</fone></enderEmit><IE>123456789012</IE><IM>1234567</IM>"
           "<CNAE>4744001</CNAE><CRT>3</CRT></emit>"
           "<dest><CNPJ>98765432000198</CNPJ><xNome>CONSTRUTORA HORIZONTE SA</xNome>"
           "<enderDest><xLgr>AVENIDA AFONSO PENA</xLgr><nro>2000</nro><xBairro>FUNCIONARIOS</xBairro>"
           "<cMun>3106200</cMun><xMun>BELO HORIZONTE</xMun><UF>MG</UF><CEP>30130000</CEP><cPais>1058</cPais>"
           "<xPais>BRASIL</xPais></enderDest><indIEDest>1</indIEDest><IE>0623079040081</IE>"
           "<email>compras@horizonte.example</email></dest>"
           + itens +
           "<total><ICMSTot><vBC>" + total + "</vBC><vICMS>12.00</vICMS><vICMSDeson>0.00</vICMSDeson>"
           "<vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet>"
           "<vProd>" + total + "</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
           "<vIPI>5.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>1.65</vPIS><vCOFINS>7.60</vCOFINS>"
           "<vOutro>0.00</vOutro><vNF>" + total + "</vNF></ICMSTot>"
           "<retTrib><vRetPIS>0.65</vRetPIS><vRetCOFINS>3.00</vRetCOFINS></retTrib></total>"
           "<transp><modFrete>0</modFrete><transporta><CNPJ>11222333000181</CNPJ><xNome>TRANSPORTES RAPIDO</xNome>"
           "<IE>111222333444</IE><xEnder>RODOVIA SP 330 KM 10</xEnder><xMun>CAMPINAS</xMun><UF>SP</UF></transporta>"
           "<veicTransp><placa>ABC1D23</placa><UF>SP</UF><RNTC>12345678</RNTC></veicTransp>"
           "<reboque><placa>REB1A11</placa><UF>SP</UF></reboque><reboque><placa>REB2B22</placa><UF>PR</UF></reboque>"
           "<vol><qVol>2</qVol><esp>CAIXA</esp><marca>MOVANTA</marca><nVol>1</nVol><pesoL>20.000</pesoL>"
           "<pesoB>22.000</pesoB><lacres><nLacre>L1</nLacre></lacres><lacres><nLacre>L2</nLacre></lacres></vol>"
           "<vol><qVol>1</qVol><esp>PALETE</esp></vol></transp>"
           "<cobr><fat><nFat>1234</nFat><vOrig>" + total + "</vOrig><vDesc>0.00</vDesc><vLiq>" + total + "</vLiq></fat>"
           "<dup><nDup>001</nDup><dVenc>2024-06-10</dVenc><vDup>100.00</vDup></dup>"
           "<dup><nDup>002</nDup><dVenc>2024-07-10</dVenc><vDup>100.00</vDup></dup></cobr>"
           "<pag><detPag><tPag>15</tPag><vPag>200.00</vPag></detPag>"
           "<detPag><tPag>03</tPag><vPag>" + total + "</vPag><card><tpIntegra>2</tpIntegra>"
           "<CNPJ>01027058000191</CNPJ><tBand>01</tBand><cAut>A1B2C3</cAut></card></detPag></pag>"
           "<infAdic><infAdFisco>DOCUMENTO EMITIDO EM HOMOLOGACAO</infAdFisco><infCpl>PEDIDO 778</infCpl>"
           "<obsCont xCampo=\"Vendedor\"><xTexto>ANA</xTexto></obsCont>"
           "<obsCont xCampo=\"Rota\"><xTexto>NORTE</xTexto></obsCont></infAdic>"
           "</infNFe>" + (Opcoes.Assinada ? assinatura() : QByteArray()) + "</NFe>";
}

}  // namespace nfeExemplo
