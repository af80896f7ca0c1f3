/*
 * Turns a parsed NF-e, the branch's switches and the stored invoice data into the named texts that
 * the DANFE layout prints. PPreencheCabecalho writes everything except the payment block, calling
 * FDestinatario, PTextoRecebemosPaisagem and FDadosContingencia for the parts that need rules of
 * their own. PPreenchePagamentos fills the twelve payment slots through a small slot writer that
 * remembers the next free position. Both write into the same caller-owned map under different
 * keys, so neither depends on the other having run. Some keys are written only under a condition,
 * and a map that is reused keeps its earlier text for those.
 */
#include "nfe/danfe/parametros_danfe.h"

#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "nfe/binding/classes_nfe.h"
#include "nfe/danfe/formatos_danfe.h"
#include "nfe/danfe/projeto_danfe.h"
#include "nfe/generator/gerar_xml_nfe.h"

namespace {

using F = TFormatosDanfe;

// Schema versions carry the date in different tags, so the version decides which of the two texts
// is formatted. Definida lets the caller tell an unlisted version from an empty date. It is
// written without a null test, so it must point to a real bool.
QString dataDocumentoDanfe(const QString& Versao, const QString& DataHora, const QString& Data, bool* Definida)
{
    *Definida = true;
    if (Versao == QLatin1String("3.10") || Versao == QLatin1String("4.00"))
        return F::FFormataData(DataHora);
    if (Versao == QLatin1String("1.10") || Versao == QLatin1String("2.00"))
        return F::FFormataData(Data);
    *Definida = false;
    return {};
}

QString documentoDanfe(const QString& Cnpj, const QString& Cpf)
{
    // The CNPJ wins when both are filled. With neither, the empty CPF goes to its formatter.
    return !Cnpj.isEmpty() ? F::FFormataCNPJ(Cnpj) : F::FFormataCPF(Cpf);
}

QString dataHoraDanfe(const QString& Numero, const QDateTime& DataHora)
{
    QString t = Numero + QStringLiteral("  ");
    // 30/12/1899 is day zero of the OLE date type, which here counts as no date. Such a value,
    // like an invalid one, leaves just the number and its two trailing spaces.
    if (DataHora.isValid() && DataHora.date() > QDate(1899, 12, 30))
        t += DataHora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    return t;
}

}  // namespace

QString TParametrosDanfeBO::FDestinatario(const QString& XNome, const TOpcoesDanfe& Opcoes, const QString& CodCliente,
                                          const QString& Separador)
{
    // Comparing the first eight characters keeps an eight-character code from being put in front
    // twice: with code "00001234", the name "00001234-LOJA" comes back unchanged, while "LOJA"
    // becomes "00001234-LOJA".
    if (Opcoes.MostrarCodClienteDanfe && XNome.left(8) != CodCliente)
        return CodCliente + Separador + XNome;
    return XNome;
}

void TParametrosDanfeBO::PTextoRecebemosPaisagem(const QString& Inicio, const QStringList& Palavras, QString& Texto,
                                                 QString& Texto2)
{
    // Inicio is taken whole without measuring it; the limit applies to the words added after it.
    Texto = Inicio;
    Texto2.clear();
    // Once one word fails to fit, all later words go to the second text, even a short one that
    // would still fit. Without this flag the sentence would be printed out of order.
    bool passou = false;
    for (const QString& palavra : Palavras) {
        // The joining space counts towards the limit: a text of 100 characters accepts "E/OU" (100
        // + 1 + 4 = 105) but not a five-letter word.
        if (!passou && (Texto + u' ' + palavra).size() <= 105) {
            Texto += u' ' + palavra;
            continue;
        }
        passou = true;
        // The second text therefore starts with a space whenever it is not empty.
        Texto2 += u' ' + palavra;
    }
}

// The fields have fixed widths and a fixed order: state 2, emission type 1, recipient's document
// 14, total 14, ICMS mark 1, ST mark 1, day 2. That makes 35 digits, and the check digit is the
// 36th. Changing a width shifts everything behind it in the bar code.
QString TParametrosDanfeBO::FDadosContingencia(const nfe::TXMLTNFe& NFe, double SomaIcms, double SomaST)
{
    auto inf = NFe.Get_infNFe();
    auto ide = inf->Get_ide();
    auto dest = inf->Get_dest();
    // The state is the recipient's, not the issuer's.
    QString d = FStrZero(QString::number(TClassGerarXmlNfe::FRetornaCodigoUF(dest->Get_enderDest()->Get_UF())), 2);
    d += ide->Get_tpEmis();
    d += FStrZero(!dest->Get_CNPJ().isEmpty() ? dest->Get_CNPJ() : dest->Get_CPF(), 14);
    // Dropping the point turns the amount into cents, which relies on vNF having two decimals:
    // "1234.50" becomes "123450" and is then filled up to 14 digits.
    d += FStrZero(inf->Get_total()->Get_ICMSTot()->Get_vNF().remove(u'.'), 14);
    d += SomaIcms > 0 ? u'1' : u'2';
    d += SomaST > 0 ? u'1' : u'2';
    const QString versao = inf->Get_versao();
    const bool comHora = versao == QLatin1String("3.10") || versao == QLatin1String("4.00");
    // Both tags begin with yyyy-MM-dd, so position 8 holds the day: "2024-03-15" gives "15".
    d += (comHora ? ide->Get_dhEmi() : ide->Get_dEmi()).mid(8, 2);
    // The check digit is computed over the 35 digits gathered so far, so it has to come last.
    return d + TClassGerarXmlNfe::FDigitoChaveAcesso(d);
}

// Keys are case-sensitive and their spelling is mixed (vBC, VICMS, dEmi), so a renamed key no
// longer reaches a layout field that uses the old spelling.
void TParametrosDanfeBO::PPreencheCabecalho(TParametrosDanfe& P, const nfe::TXMLTNFe& NFe, const TOpcoesDanfe& Opcoes,
                                            const TNotaDanfe& Nota, double SomaIcms, double SomaST)
{
    auto inf = NFe.Get_infNFe();
    auto ide = inf->Get_ide();
    auto emitente = inf->Get_emit();
    auto ee = emitente->Get_enderEmit();
    auto dest = inf->Get_dest();
    auto ed = dest->Get_enderDest();
    auto tot = inf->Get_total()->Get_ICMSTot();
    auto issqn = inf->Get_total()->Get_ISSQNtot();
    auto ret = inf->Get_total()->Get_retTrib();
    auto transp = inf->Get_transp();
    auto transporta = transp->Get_transporta();
    const QString versao = inf->Get_versao();

    P[QStringLiteral("TpNF")] = ide->Get_tpNF();
    P[QStringLiteral("NroNfe")] = P[QStringLiteral("NroNfeRec")] = F::FFormataNumeroNota(ide->Get_nNF());
    P[QStringLiteral("SerieNfe")] = P[QStringLiteral("SerieNfeRec")] = FStrZero(ide->Get_serie(), 3);
    P[QStringLiteral("URLConsQVDInf")] = Opcoes.UrlConsulta;
    P[QStringLiteral("Emitente")] = emitente->Get_xNome();
    // Carriage returns split the issuer's address into four printed lines within a single
    // parameter.
    P[QStringLiteral("EndEmitente")] =
        QStringLiteral("Endereço: ") + ee->Get_xLgr() + u' ' + ee->Get_nro() + u' ' + ee->Get_xCpl() + u'\r' +
        QStringLiteral("Bairro: ") + ee->Get_xBairro() + u'\r' + QStringLiteral("Cidade: ") + ee->Get_xMun() +
        QStringLiteral(" - UF: ") + ee->Get_UF() + u'\r' + QStringLiteral("Fone: ") + FFormataTelefone(ee->Get_fone()) +
        QStringLiteral(" - CEP: ") + F::FFormataCEP(ee->Get_CEP());
    // The Id attribute puts the three letters "NFe" before the 44-digit key. The bar code needs
    // the bare digits, while ChaveAcesso gets the formatted version for reading.
    const QString chave = inf->Get_Id().mid(3, 44);
    P[QStringLiteral("ChaveAcesso")] = F::FFormataChaveAcesso(chave);
    P[QStringLiteral("CodBarra")] = chave;
    P[QStringLiteral("CNPJ")] = F::FFormataCNPJ(emitente->Get_CNPJ());
    P[QStringLiteral("IE")] = emitente->Get_IE();
    P[QStringLiteral("IEST")] = emitente->Get_IEST();
    P[QStringLiteral("CAMPOLIVRE1")] = Opcoes.CampoLivre1;
    P[QStringLiteral("CAMPOLIVRE2")] = Opcoes.CampoLivre2;
    P[QStringLiteral("NatOp")] = ide->Get_natOp();
    bool definida = false;
    const QString emissao = dataDocumentoDanfe(versao, ide->Get_dhEmi(), ide->Get_dEmi(), &definida);
    // For a version that dataDocumentoDanfe doesn't know, the key is not touched at all, rather
    // than being set to an empty text.
    if (definida)
        P[QStringLiteral("dEmi")] = emissao;
    // The exit date is optional in the document, so the tag that belongs to the version is tested
    // first and dSaiEnt stays unwritten when it is empty.
    const QString saidaTag = (versao == QLatin1String("3.10") || versao == QLatin1String("4.00")) ? ide->Get_dhSaiEnt()
                                                                                                  : ide->Get_dSaiEnt();
    if (!saidaTag.isEmpty()) {
        const QString saida = dataDocumentoDanfe(versao, ide->Get_dhSaiEnt(), ide->Get_dSaiEnt(), &definida);
        if (definida)
            P[QStringLiteral("dSaiEnt")] = saida;
    }
    // Unlike the exit date, this key is written every time, so switching the option off also
    // clears an earlier value.
    P[QStringLiteral("horaSaida")] = Opcoes.ImpHoraSaida ? Nota.HoraSaida : QString();

    P[QStringLiteral("destxNome")] = FDestinatario(dest->Get_xNome(), Opcoes, Nota.CodCliente, QStringLiteral("-"));
    P[QStringLiteral("destCNPJ")] = documentoDanfe(dest->Get_CNPJ(), dest->Get_CPF());
    P[QStringLiteral("destEnder")] = ed->Get_xLgr() + u' ' + ed->Get_nro() + u' ' + ed->Get_xCpl();
    P[QStringLiteral("destxBairro")] = ed->Get_xBairro();
    P[QStringLiteral("destxMun")] = ed->Get_xMun();
    P[QStringLiteral("destUF")] = ed->Get_UF();
    P[QStringLiteral("destCep")] = F::FFormataCEP(ed->Get_CEP());
    P[QStringLiteral("destFone")] = FFormataTelefone(ed->Get_fone());
    P[QStringLiteral("destIE")] = dest->Get_IE();
    P[QStringLiteral("destEmail")] = dest->Get_email();

    // Receipt stub.
    const QString recebedor = FDestinatario(dest->Get_xNome(), Opcoes, Nota.CodCliente, QStringLiteral(" "));
    const QString total = F::FFormataValor(tot->Get_vNF(), 2);
    const QString dataStub = F::FFormataData(ide->Get_dhEmi());
    // Portrait prints the stub as one text and leaves TextoRecebemos2 unwritten; landscape writes
    // both keys.
    if (!Opcoes.DanfePaisagem) {
        P[QStringLiteral("TextoRecebemos")] =
            QStringLiteral("RECEBEMOS DE ") + emitente->Get_xNome() + QStringLiteral(" OS PRODUTOS ") +
            QStringLiteral("E/OU SERVIÇOS CONSTANTES NA NOTA FISCAL ELETRÔNICA AO LADO. ") + QStringLiteral("EMISSÃO: ") +
            dataStub + QStringLiteral(", ") + QStringLiteral("VALOR TOTAL: ") + total + u' ' +
            QStringLiteral("DESTINATÁRIO: ") + recebedor + u'.';
    } else {
        QString t1, t2;
        // Each list element moves to the second line as a whole, so the total and the recipient's
        // name are never cut in the middle. Elements that end in a space give a double space
        // before the next word.
        PTextoRecebemosPaisagem(QStringLiteral("RECEBEMOS DE ") + emitente->Get_xNome() + QStringLiteral(" OS PRODUTOS"),
                                {QStringLiteral("E/OU"), QStringLiteral("SERVIÇOS"), QStringLiteral("CONSTANTES"),
                                 QStringLiteral("NA"), QStringLiteral("NOTA"), QStringLiteral("FISCAL"),
                                 QStringLiteral("ELETRÔNICA"), QStringLiteral("AO"), QStringLiteral("LADO."),
                                 QStringLiteral("EMISSÃO: "), dataStub + QStringLiteral(", "),
                                 QStringLiteral("VALOR TOTAL: "), total + u' ', QStringLiteral("DESTINATÁRIO: "),
                                 recebedor + u'.'},
                                t1, t2);
        P[QStringLiteral("TextoRecebemos")] = t1;
        P[QStringLiteral("TextoRecebemos2")] = t2;
    }

    // Totals.
    const std::pair<const char*, QString> totais[] = {
        {"vBC", tot->Get_vBC()},     {"VICMS", tot->Get_vICMS()},   {"VBCST", tot->Get_vBCST()},
        {"VST", tot->Get_vST()},     {"VProd", tot->Get_vProd()},   {"VFrete", tot->Get_vFrete()},
        {"VSeg", tot->Get_vSeg()},   {"VDesc", tot->Get_vDesc()},   {"VOutro", tot->Get_vOutro()},
        {"VIPI", tot->Get_vIPI()},   {"VII", tot->Get_vII()},       {"VNF", tot->Get_vNF()},
    };
    for (const auto& [nome, valor] : totais)
        P[QLatin1String(nome)] = F::FFormataValor(valor, 2);
    // Products and services have separate PIS totals in the document, and the DANFE shows their
    // sum: 1.50 on products and 0.30 on services print as 1.80. COFINS follows the same rule
    // below.
    P[QStringLiteral("vPis")] = F::FFormataNumero(F::FLerValor(tot->Get_vPIS()) + F::FLerValor(issqn->Get_vPIS()), 2);
    P[QStringLiteral("vCofins")] =
        F::FFormataNumero(F::FLerValor(tot->Get_vCOFINS()) + F::FLerValor(issqn->Get_vCOFINS()), 2);

    // Transport.
    P[QStringLiteral("transpXNome")] = transporta->Get_xNome();
    P[QStringLiteral("transpXEnder")] = transporta->Get_xEnder();
    P[QStringLiteral("transpXMnun")] = transporta->Get_xMun();
    P[QStringLiteral("transpUF")] = transporta->Get_UF();
    P[QStringLiteral("transpIE")] = transporta->Get_IE();
    P[QStringLiteral("transpCNPJ")] = documentoDanfe(transporta->Get_CNPJ(), transporta->Get_CPF());
    static const QMap<QString, QString> fretes = {{QStringLiteral("0"), QStringLiteral("0 - Remetente")},
                                                  {QStringLiteral("1"), QStringLiteral("1 - Destinatário")},
                                                  {QStringLiteral("2"), QStringLiteral("2 - Terceiros")},
                                                  {QStringLiteral("3"), QStringLiteral("3 - Remetente")},
                                                  {QStringLiteral("4"), QStringLiteral("4 - Destinatário")}};
    // Any code outside the map, including an empty one, is printed as no freight, so a new freight
    // code has to be added to the map to get its own text.
    P[QStringLiteral("modFrete")] = fretes.value(transp->Get_modFrete(), QStringLiteral("9 - Sem Frete"));
    auto veic = transp->Get_veicTransp();
    P[QStringLiteral("veicPlaca")] = veic->Get_placa();
    P[QStringLiteral("veicUF")] = veic->Get_UF();
    P[QStringLiteral("veicRNTC")] = veic->Get_RNTC();
    auto vols = transp->Get_vol();
    // The layout has room for one volume group, so the first is printed and further ones are
    // ignored.
    if (vols->Count() > 0) {
        auto vol = vols->Get_Item(0);
        P[QStringLiteral("qvol")] = vol->Get_qVol();
        P[QStringLiteral("especie")] = vol->Get_esp();
        P[QStringLiteral("marca")] = vol->Get_marca();
        P[QStringLiteral("nvol")] = vol->Get_nVol();
        P[QStringLiteral("pesol")] = F::FFormataValor(vol->Get_pesoL(), 3, true);
        P[QStringLiteral("pesob")] = F::FFormataValor(vol->Get_pesoB(), 3, true);
    } else {
        // Without volumes the fields are still written, which replaces whatever an earlier
        // document left in the map.
        P[QStringLiteral("qvol")] = QStringLiteral("0");
        // Indexing creates a missing key, so these three exist with an empty text afterwards.
        for (const char* nome : {"especie", "marca", "nvol"})
            P[QLatin1String(nome)].clear();
        P[QStringLiteral("pesol")] = P[QStringLiteral("pesob")] = QStringLiteral("0,00");
    }

    // Service tax and retentions.
    P[QStringLiteral("issqnIM")] = emitente->Get_IM();
    // Both the service amount and the tax must be present; otherwise the three keys remain
    // unwritten. The municipal registration above and the withheld ISS below do not depend on this
    // test.
    if (!issqn->Get_vServ().isEmpty() && !issqn->Get_vISS().isEmpty()) {
        P[QStringLiteral("issqntotserv")] = F::FFormataValor(issqn->Get_vServ(), 2, true);
        P[QStringLiteral("issqnvbc")] = F::FFormataValor(issqn->Get_vBC(), 2, true);
        P[QStringLiteral("issqnvissqn")] = F::FFormataValor(issqn->Get_vISS(), 2, true);
    }
    P[QStringLiteral("VlrRetPis")] = F::FFormataValor(ret->Get_vRetPIS(), 2, true);
    P[QStringLiteral("VlrRetCofins")] = F::FFormataValor(ret->Get_vRetCOFINS(), 2, true);
    P[QStringLiteral("VlrRetCsll")] = F::FFormataValor(ret->Get_vRetCSLL(), 2, true);
    P[QStringLiteral("VlrRetIrrf")] = F::FFormataValor(ret->Get_vIRRF(), 2, true);
    P[QStringLiteral("VlrRetInss")] = F::FFormataValor(ret->Get_vRetPrev(), 2, true);
    P[QStringLiteral("VlrRetIss")] = F::FFormataValor(issqn->Get_vISSRet(), 2, true);

    // Additional information.
    auto infAdic = inf->Get_infAdic();
    const QString infCpl = infAdic->Get_infCpl();
    QString adicional = infCpl;
    if (Opcoes.QuebraLinhaDadosAdicionais)
        adicional.replace(QStringLiteral(" \\ "), QStringLiteral("\r"));
    const QString cpf = dest->Get_CPF().trimmed();
    const QString ieDest = dest->Get_IE();
    // The notice concerns MS consumers identified by CPF: every one of these conditions must hold,
    // among them a normal-purpose invoice, an operation inside the state, and a recipient without
    // a state registration or marked "ISENTO".
    if (ide->Get_tpEmis() == QLatin1String("7") &&
        (dest->Get_indIEDest() == QLatin1String("9") || dest->Get_indIEDest() == QLatin1String("2")) &&
        (ieDest.isEmpty() || ieDest == QLatin1String("ISENTO")) && ide->Get_finNFe() == QLatin1String("1") &&
        ide->Get_idDest() == QLatin1String("1") && ee->Get_UF().trimmed() == QLatin1String("MS") && !cpf.isEmpty())
        adicional += QStringLiteral("Nota autorizada em Contingência SVC não possui números da Nota MS Premiada.");
    P[QStringLiteral("infAdic")] = infCpl.isEmpty() ? QString() : adicional;
    QString fisco = infAdic->Get_infAdFisco();
    // Only a message stored with code 200 is added for the tax authority's field; messages under
    // other codes are not printed here.
    if (Nota.CodMensagemSefaz.trimmed() == QLatin1String("200") && !Nota.MensagemSefaz.trimmed().isEmpty())
        fisco += Nota.MensagemSefaz.trimmed();
    P[QStringLiteral("infAdFisco")] = fisco;
    // The raw environment code is passed on, not an S or N as in the next two keys. "2" is the
    // value that FEscolheProjeto treats as a test document.
    P[QStringLiteral("SemValorFiscal")] = ide->Get_tpAmb();
    P[QStringLiteral("Canc")] = Nota.Cancelada ? QStringLiteral("S") : QStringLiteral("N");
    P[QStringLiteral("QtdAdc")] = Opcoes.UtilizaQuantidadeAdicional ? QStringLiteral("S") : QStringLiteral("N");

    // Protocol and contingency marks.
    P[QStringLiteral("ChaveConting")].clear();
    P[QStringLiteral("CodBarraConting")].clear();
    const QString tpEmis = ide->Get_tpEmis();
    // These types print the ordinary authorisation protocol, which shares the ChaveConting field
    // with the contingency texts of the other branches.
    if (tpEmis == QLatin1String("1") || tpEmis == QLatin1String("3") || tpEmis == QLatin1String("6") ||
        tpEmis == QLatin1String("7")) {
        P[QStringLiteral("Contingencia")] = QStringLiteral("N");
        P[QStringLiteral("ContingenciaDPEC")] = QStringLiteral("N");
        P[QStringLiteral("ChaveConting")] = dataHoraDanfe(Nota.Protocolo, Nota.DataHoraProtocolo);
    } else if (tpEmis == QLatin1String("4")) {
        P[QStringLiteral("Contingencia")] = QStringLiteral("S");
        P[QStringLiteral("ContingenciaDPEC")] = QStringLiteral("S");
        // Type 4 shows the protocol of the contingency registration instead of the authorisation.
        P[QStringLiteral("ChaveConting")] = dataHoraDanfe(Nota.ProtocoloConting, Nota.DataHoraConting);
    } else if (tpEmis == QLatin1String("2")) {
        // Type 2 has no protocol to show, so the computed digits take its place: grouped for
        // reading in one key, bare for the bar code in the other.
        const QString dados = FDadosContingencia(NFe, SomaIcms, SomaST);
        P[QStringLiteral("Contingencia")] = QStringLiteral("S");
        P[QStringLiteral("ContingenciaDPEC")] = QStringLiteral("N");
        P[QStringLiteral("ChaveConting")] = F::FFormataDadosContingencia(dados);
        P[QStringLiteral("CodBarraConting")] = dados;
    }
}

namespace {

// The payment vagas in order of use.
class TSlotsPagamentoDanfe {
public:
    // Blanking all twelve slots at the start means every key exists and nothing from an earlier
    // fill survives, even when PPreenchePagamentos returns without adding an entry. The map is
    // held by reference and must outlive this object.
    explicit TSlotsPagamentoDanfe(TParametrosDanfe& P) : p_(P)
    {
        for (int i = 0; i < 12; ++i)
            coloca(i, {}, {}, {});
    }
    // Can exceed twelve, because entries that found no room are counted too.
    int usados() const { return proximo_; }
    void acrescenta(const QString& Rotulo, const QString& Venc, const QString& Valor)
    {
        if (proximo_ < 12)
            coloca(proximo_, Rotulo, Venc, Valor);
        // Advances even when nothing was written, so the thirteenth entry is dropped without
        // disturbing the earlier ones.
        ++proximo_;
    }
    // Writes slot 0 without counting it. It is meant for a label that stands alone: an entry added
    // before would be overwritten, and one added afterwards would replace the label.
    void primeiro(const QString& Rotulo) { coloca(0, Rotulo, {}, {}); }
    // The instalments, up to the twelfth.
    void listaParcelas(const nfe::TXMLDupList& Dups)
    {
        // Instalments go on from the next free slot, not from slot 0, so they may follow entries
        // already placed.
        for (int i = 0; i < Dups.Count() && i < 12; ++i) {
            auto d = Dups.Get_Item(i);
            acrescenta(d->Get_nDup(), F::FFormataData(d->Get_dVenc()), F::FFormataValor(d->Get_vDup(), 2, true));
        }
    }

private:
    void coloca(int i, const QString& Rotulo, const QString& Venc, const QString& Valor)
    {
        p_[QStringLiteral("indPag%1").arg(i)] = Rotulo;
        p_[QStringLiteral("Venc%1").arg(i)] = Venc;
        p_[QStringLiteral("Valor%1").arg(i)] = Valor;
    }
    TParametrosDanfe& p_;
    int proximo_ = 0;
};

// The label of a payment kind; empty: no slot.
QString rotuloPagamentoDanfe(const QString& TPag, const TOpcoesDanfe& Opcoes, const QDate& Hoje)
{
    static const QMap<QString, QString> rotulos = {
        {QStringLiteral("01"), QStringLiteral("DINHEIRO")},  {QStringLiteral("02"), QStringLiteral("CHEQUE")},
        {QStringLiteral("03"), QStringLiteral("CART CRED")}, {QStringLiteral("04"), QStringLiteral("CART DEB")},
        {QStringLiteral("05"), QStringLiteral("CRED LOJA")}, {QStringLiteral("10"), QStringLiteral("VL ALIMEN")},
        {QStringLiteral("11"), QStringLiteral("VL REFEIC")}, {QStringLiteral("12"), QStringLiteral("VL PRESEN")},
        {QStringLiteral("13"), QStringLiteral("VL COMBUS")}, {QStringLiteral("16"), QStringLiteral("DEP BANCO")},
        {QStringLiteral("17"), QStringLiteral("PIX")},       {QStringLiteral("20"), QStringLiteral("PIX")},
        {QStringLiteral("90"), QStringLiteral("SEM PAGTO")}, {QStringLiteral("99"), QStringLiteral("OUTROS")},
    };
    // Kind 21 is kept out of the table because its label depends on a date of the branch. Without
    // that date it has no label, and the payment takes no slot.
    if (TPag == QLatin1String("21"))
        return Opcoes.DataNT2024.isValid() && Opcoes.DataNT2024 >= Hoje ? QStringLiteral("CRED LOJA") : QString();
    // An unknown kind yields an empty text, which PPreenchePagamentos reads as an instruction to
    // skip the payment.
    return rotulos.value(TPag);
}

}  // namespace

void TParametrosDanfeBO::PPreenchePagamentos(TParametrosDanfe& P, const nfe::TXMLTNFe& NFe, const TOpcoesDanfe& Opcoes,
                                             const TNotaDanfe& Nota)
{
    TSlotsPagamentoDanfe vagas(P);
    auto inf = NFe.Get_infNFe();
    auto dups = inf->Get_cobr()->Get_dup();
    const int nDup = dups->Count();
    // Before layout 4.00 the payment form is the single indicator in ide. Up to twelve instalments
    // are listed one by one; with thirteen or more, the description of the payment term replaces
    // them.
    if (inf->Get_versao() != QLatin1String("4.00")) {
        const QString indPag = inf->Get_ide()->Get_indPag();
        if (indPag == QLatin1String("0"))
            vagas.primeiro(QStringLiteral("A VISTA"));
        else if (indPag == QLatin1String("1") && nDup < 13)
            vagas.listaParcelas(*dups);
        else if (indPag == QLatin1String("1"))
            vagas.primeiro(Nota.DescricaoCondPagamento);
        else
            vagas.primeiro(QStringLiteral("OUTROS"));
        return;
    }

    auto pags = inf->Get_pag()->Get_detPag();
    const int nPag = pags->Count();
    // Amounts are compared with this as text, so only the exact spelling "0.00" counts as zero.
    const QString zero = QStringLiteral("0.00");
    // Uses the same count that selects the layout variant, so the listing agrees with the block's
    // size: 3 payments and 10 instalments give 2 + 10 = 12 and fit, while 11 instalments give 13
    // and do not.
    const bool cabem = TProjetoDanfe::FEntradasPagamento(nPag, nDup) <= 12;
    // A single cash payment takes one slot, and any instalments in the document are not listed.
    if (nPag == 1 && pags->Get_Item(0)->Get_tPag() == QLatin1String("01") && pags->Get_Item(0)->Get_vPag() != zero) {
        vagas.acrescenta(QStringLiteral("DINHEIRO"), {}, F::FFormataValor(pags->Get_Item(0)->Get_vPag(), 2, true));
        return;
    }
    if (nPag == 0)
        return;
    // With one payment and too many instalments to list, the term's description says more than a
    // single amount. Without a term code the general path below handles the document.
    if (nPag == 1 && nDup > 12 && !Nota.CodPrazo.trimmed().isEmpty()) {
        vagas.primeiro(Nota.DescricaoCondPagamento);
        return;
    }
    bool listou = false;
    auto aPrazo = [](const QString& t) { return t == QLatin1String("14") || t == QLatin1String("15"); };
    // First pass: the instalments are placed ahead of the other payments, standing in for the term
    // payments (kinds 14 and 15) that they detail.
    if (cabem) {
        for (int i = 0; i < nPag; ++i) {
            auto pag = pags->Get_Item(i);
            if (!aPrazo(pag->Get_tPag()) || pag->Get_vPag() == zero)
                continue;
            // When the first two payments are both of kind 15 they share one set of instalments;
            // listing them again for the second would print each one twice.
            if (i == 1 && pag->Get_tPag() == QLatin1String("15") && pags->Get_Item(0)->Get_tPag() == QLatin1String("15"))
                continue;
            vagas.listaParcelas(*dups);
            if (nDup > 0)
                listou = true;
        }
    }
    const int antesDaSegunda = vagas.usados();
    // Second pass: the remaining payments, in document order. Term payments appear here as "A
    // PRAZO" with their amount only when the instalments did not fit, since otherwise the first
    // pass has dealt with them.
    for (int i = 0; i < nPag; ++i) {
        auto pag = pags->Get_Item(i);
        const QString tPag = pag->Get_tPag();
        const QString valor = F::FFormataValor(pag->Get_vPag(), 2, true);
        if (aPrazo(tPag)) {
            if (!cabem)
                vagas.acrescenta(QStringLiteral("A PRAZO"), {}, valor);
            continue;
        }
        if (tPag == QLatin1String("01") && pag->Get_vPag() == zero)
            continue;
        const QString rotulo = rotuloPagamentoDanfe(tPag, Opcoes, Nota.Hoje);
        if (rotulo.isEmpty())
            continue;
        // Kind 90 means no payment, so its label is printed without an amount.
        vagas.acrescenta(rotulo, {}, tPag == QLatin1String("90") ? QString() : valor);
    }
    // Keeps the block from being empty when payments exist but none took a slot. For example, one
    // payment of kind 15 without instalments lists nothing in the first pass, is passed over in
    // the second, and ends as "OUTROS".
    if (!listou && vagas.usados() == 0 && antesDaSegunda == 0)
        vagas.primeiro(QStringLiteral("OUTROS"));
}
