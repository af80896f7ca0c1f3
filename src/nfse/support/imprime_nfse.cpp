#include "nfse/support/imprime_nfse.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/message_util.h"
#include "core/texto/extenso.h"
#include "core/texto/rotinas_texto.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "printing/impressao_paginada.h"

#include <QFile>
#include <QLocale>

namespace impressaoNFSe {

QString valorNFSe(double Valor) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Valor, 'f', 2); }

QString telefoneNFSe(const QString& Fone) { return Fone.trimmed().isEmpty() ? Fone : FFormataTelefone(Fone.right(11)); }

}  // namespace impressaoNFSe

using namespace impressaoNFSe;

TDmImprimeNFSe::TDmImprimeNFSe(TSQLConnection* Conexao) : conexao_(Conexao) {}

QString TDmImprimeNFSe::filtro() const
{
    QString f = QStringLiteral(" WHERE LOTENFSE.CODEMPRESA = :PCODEMPRESA");
    if (!NumeroNFSe.isEmpty())
        f += QStringLiteral(" AND LOTENFSE.NUMERONFSE = :PNUMERONFSE");
    if (!NumNFIni.isEmpty() && !NumNFFim.isEmpty())
        f += QStringLiteral(" AND LOTENFSE.NUMNF BETWEEN :PNUMNFINI AND :PNUMNFFIM");
    if (!Serie.isEmpty())
        f += QStringLiteral(" AND LOTENFSE.SERIENF = :PSERIE");
    if (!Lote.isEmpty())
        f += QStringLiteral(" AND LOTENFSE.LOTE = :PLOTE");
    return f;
}

void TDmImprimeNFSe::vincula(TSQLQuery& Consulta) const
{
    Consulta.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    if (!NumeroNFSe.isEmpty())
        Consulta.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    if (!NumNFIni.isEmpty() && !NumNFFim.isEmpty()) {
        Consulta.ParamByName(QStringLiteral("PNUMNFINI")).SetAsString(NumNFIni);
        Consulta.ParamByName(QStringLiteral("PNUMNFFIM")).SetAsString(NumNFFim);
    }
    if (!Serie.isEmpty())
        Consulta.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    if (!Lote.isEmpty())
        Consulta.ParamByName(QStringLiteral("PLOTE")).SetAsString(Lote);
}

QString TDmImprimeNFSe::descricaoServico(const TNFSe& Nota)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT NFSAIDI.CODPROD, NFSAIDI.QUANTIDADE, PRODUTO.DESCRICAO, PRDNCAD.DESCLIVRE, NFSAIDI.TOTALRATEADO "
        "FROM NFSAIDI JOIN PRODUTO ON PRODUTO.CODPROD = NFSAIDI.CODPROD LEFT JOIN PRDNCAD ON PRDNCAD.CODEMPRESA = "
        "NFSAIDI.CODEMPRESA AND PRDNCAD.TIPOPEDIDO = NFSAIDI.TIPOPEDIDO AND PRDNCAD.CODPEDIDO = NFSAIDI.CODPEDIDO "
        "AND PRDNCAD.CODPROD = NFSAIDI.CODPROD AND PRDNCAD.ID_ITEM = NFSAIDI.ID_ITEM WHERE NFSAIDI.CODEMPRESA = "
        ":PCODEMPRESA AND NFSAIDI.NUMNF = :PNUMNF AND NFSAIDI.SERIE = :PSERIE ORDER BY NFSAIDI.CODPROD");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(Nota.NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Nota.Serie);
    q.Open();
    struct TItem {
        QString produto, descricao, livre;
        double quantidade, rateado;
    };
    QList<TItem> itens;
    for (; !q.Eof(); q.Next())
        itens.append({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                      q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                      q.FieldByName(QStringLiteral("DESCLIVRE")).AsString(),
                      q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                      q.FieldByName(QStringLiteral("TOTALRATEADO")).AsFloat()});
    q.Close();
    const bool vinculada = !Nota.TipoDocto.isEmpty() && !Nota.CodDocto.isEmpty();
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    QString d;
    QString ultimo;
    for (const TItem& item : itens) {
        // The product's quantity on the invoice; 1 for products told apart by
        // free descriptions.
        double quantidade = 0;
        int livres = 0;
        for (const TItem& outro : itens)
            if (outro.produto == item.produto) {
                quantidade += outro.quantidade;
                livres += outro.livre.trimmed().isEmpty() ? 0 : 1;
            }
        if (livres >= 2)
            quantidade = 1;
        const QString q = local.toString(quantidade, 'g', 15);
        if (item.produto != ultimo) {
            d += QLatin1Char(' ') + q + QStringLiteral(" - ");
            ultimo = item.produto;
            d += (item.livre.trimmed().isEmpty() ? item.descricao : item.livre) + QLatin1Char(' ');
        } else if (!item.livre.trimmed().isEmpty()) {
            d += QStringLiteral("/ ") + q + QStringLiteral(" - ") + item.livre + QLatin1Char(' ');
        }
        if (!vinculada && item.rateado > 0)
            d += QStringLiteral("  - R$ ") + valorNFSe(item.rateado) + QLatin1Char(' ');
    }
    d.replace(QStringLiteral("\r\n"), QStringLiteral(" /// "))
        .replace(QLatin1Char('\r'), QStringLiteral(" /// "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    return d.left(2000);
}

void TDmImprimeNFSe::CarregaNFSe()
{
    NFSe.clear();
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
                   "SELECT LOTENFSE.NUMERONFSE, LOTENFSE.CODIGOVERIFICACAO, LOTENFSE.TIPODOCTO, LOTENFSE.CODDOCTO, "
                   "NFSAIDC.NUMNF, NFSAIDC.SERIE, NFSAIDC.DT_EMISSAO, NFSAIDC.CODCLIENTE, NFSAIDC.ALIQUOTASISS, "
                   "NFSAIDC.BASEISS, NFSAIDC.TOTALISS, NFSAIDC.TOTALNF, NFSAIDC.IRRF, NFSAIDC.INSSRETIDO, "
                   "NFSAIDC.VALORPISRETIDO, NFSAIDC.VALORCOFINSRETIDO, NFSAIDC.VALORCSLL, NFSAIDC.VALORISSRETIDO, "
                   "NFSAIDC.VLRRETPISCOFINS, NFSAIDC.OBSERVACAO, CLIENTE.RETEMISS FROM LOTENFSE JOIN COMPLNFSE ON "
                   "COMPLNFSE.CODEMPRESA = LOTENFSE.CODEMPRESA AND COMPLNFSE.LOTE = LOTENFSE.LOTE JOIN NFSAIDC ON "
                   "NFSAIDC.CODEMPRESA = LOTENFSE.CODEMPRESA AND NFSAIDC.NUMNF = LOTENFSE.NUMNF AND NFSAIDC.SERIE = "
                   "LOTENFSE.SERIENF AND NFSAIDC.NUMERONFSE = LOTENFSE.NUMERONFSE LEFT JOIN CLIENTE ON "
                   "CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE")
            << filtro() << QStringLiteral(" ORDER BY NFSAIDC.NUMNF");
    vincula(q);
    q.Open();
    const auto paranf = TParametrosBO::NovaInstancia(conexao_)->BuscaParanf();
    const bool somenteRetido = paranf && paranf->GetDestacaisssomenteretido() == QLatin1String("S");
    for (; !q.Eof(); q.Next()) {
        const auto v = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsFloat(); };
        const auto t = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        TNFSe n;
        n.NumeroNFSe = t("NUMERONFSE");
        n.CodigoVerificacao = t("CODIGOVERIFICACAO");
        n.TipoDocto = t("TIPODOCTO");
        n.CodDocto = t("CODDOCTO");
        n.NumNF = t("NUMNF");
        n.Serie = t("SERIE");
        n.Emissao = q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
        n.CodCliente = t("CODCLIENTE");
        n.AliquotaISS = v("ALIQUOTASISS");
        n.BaseISS = v("BASEISS");
        n.TotalISS = v("TOTALISS");
        n.TotalNF = v("TOTALNF");
        n.Irrf = v("IRRF");
        n.Inss = v("INSSRETIDO");
        n.Pis = v("VALORPISRETIDO");
        n.Cofins = v("VALORCOFINSRETIDO");
        n.Csll = v("VALORCSLL");
        n.IssRetido = v("VALORISSRETIDO");
        n.RetPisCofins = v("VLRRETPISCOFINS");
        n.Observacao = t("OBSERVACAO");
        n.TotalBruto = n.TotalNF + n.Irrf + n.IssRetido + n.RetPisCofins + n.Inss;
        n.Retencoes = n.Irrf + n.RetPisCofins + n.Inss;
        // ISS shown only when the taker retains it.
        if (somenteRetido && t("RETEMISS") != QLatin1String("S"))
            n.TotalISS = n.AliquotaISS = n.BaseISS = 0;
        NFSe.append(n);
    }
    q.Close();
    for (TNFSe& n : NFSe) {
        n.DescricaoServico = descricaoServico(n);
        TVlrExtenso extenso;
        extenso.setMoedaNoSingular(QStringLiteral("Real"));
        extenso.setMoedaNoPlural(QStringLiteral("Reais"));
        extenso.setValor(n.TotalNF);
        n.ValorExtenso = extenso.Texto().toUpper().left(500);
    }
}

void TDmImprimeNFSe::CarregaFilial()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FILIAIS.RAZAOSOCIAL, FILIAIS.CGC, FILIAIS.INSCMUNICIPAL, FILIAIS.ENDERECO, "
                              "FILIAIS.BAIRRO, FILIAIS.ESTADO, FILIAIS.CEP, FILIAIS.TELEFONE, FILIAIS.CIDADE, "
                              "CIDADES.CIDADE AS NOMECIDADE FROM FILIAIS LEFT JOIN CIDADES ON CIDADES.CODCIDADE = "
                              "FILIAIS.CODCIDADE WHERE FILIAIS.CODEMPRESA = :PCODEMPRESA");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    Filial = {};
    if (!q.IsEmpty()) {
        const auto t = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        Filial = {t("RAZAOSOCIAL"), t("CGC"),    t("INSCMUNICIPAL"), t("ENDERECO"), t("BAIRRO"),
                  t("NOMECIDADE"),  t("ESTADO"), t("CEP"),           telefoneNFSe(t("TELEFONE")), {}};
        if (Filial.Cidade.isEmpty())
            Filial.Cidade = t("CIDADE");
    }
    q.Close();
}

void TDmImprimeNFSe::CarregaCliente()
{
    Clientes.clear();
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT DISTINCT CLIENTE.NOME, CLIENTE.CGCCPF, CLIENTE.INSCMUNICIPAL, CLIENTE.ENDERECO, "
                              "CLIENTE.BAIRRO, CIDADES.CIDADE, CLIENTE.ESTADO, CLIENTE.CEP, CLIENTE.FONE, CLIENTE.EMAIL "
                              "FROM LOTENFSE JOIN COMPLNFSE ON COMPLNFSE.CODEMPRESA = LOTENFSE.CODEMPRESA AND "
                              "COMPLNFSE.LOTE = LOTENFSE.LOTE JOIN CLIENTE ON CLIENTE.CODCLIENTE = LOTENFSE.CODCLIENTE "
                              "LEFT JOIN CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE")
            << filtro();
    vincula(q);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const auto t = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        Clientes.append({t("NOME"), t("CGCCPF"), t("INSCMUNICIPAL"), t("ENDERECO"), t("BAIRRO"), t("CIDADE"),
                         t("ESTADO"), t("CEP"), telefoneNFSe(t("FONE")), t("EMAIL")});
    }
    q.Close();
}

void TDmImprimeNFSe::CarregaParametros()
{
    const auto parametros = TParanfseDao(conexao_).Busca(CodEmpresa);
    Prefeitura = parametros ? parametros->GetPrefeitura() : -1;
    PortalFiscal = parametros ? parametros->GetPortalfiscal() : QString();
    ExibirListaServico = Prefeitura == 1 || Prefeitura == 3 ? QStringLiteral("N") : QStringLiteral("S");
}

void TDmImprimeNFSe::Carregar()
{
    CarregaNFSe();
    CarregaFilial();
    CarregaCliente();
    CarregaParametros();
}

QString TDmImprimeNFSe::Texto() const
{
    QStringList l;
    for (qsizetype i = 0; i < NFSe.size(); ++i) {
        const TNFSe& n = NFSe.at(i);
        const TPessoa c = i < Clientes.size() ? Clientes.at(i) : (Clientes.isEmpty() ? TPessoa{} : Clientes.first());
        if (i > 0)
            l << QStringLiteral("\f");
        l << QStringLiteral("NOTA FISCAL DE SERVIÇO ELETRÔNICA - NFS-e")
          << QStringLiteral("Número da NFS-e: ") + n.NumeroNFSe
          << QStringLiteral("Data de emissão: ") + n.Emissao
          << QStringLiteral("Código de verificação: ") + n.CodigoVerificacao
          << QStringLiteral("RPS: nota ") + n.NumNF + QStringLiteral(" série ") + n.Serie << QString()
          << QStringLiteral("PRESTADOR DE SERVIÇOS") << Filial.Nome
          << QStringLiteral("CNPJ: ") + Filial.Documento + QStringLiteral("  Inscrição municipal: ") + Filial.InscricaoMunicipal
          << Filial.Endereco + QStringLiteral(" - ") + Filial.Bairro
          << Filial.Cidade + QStringLiteral(" - ") + Filial.Estado + QStringLiteral("  CEP: ") + Filial.Cep
          << QStringLiteral("Telefone: ") + Filial.Fone << QString() << QStringLiteral("TOMADOR DE SERVIÇOS")
          << c.Nome
          << QStringLiteral("CPF/CNPJ: ") + c.Documento + QStringLiteral("  Inscrição municipal: ") + c.InscricaoMunicipal
          << c.Endereco + QStringLiteral(" - ") + c.Bairro
          << c.Cidade + QStringLiteral(" - ") + c.Estado + QStringLiteral("  CEP: ") + c.Cep
          << QStringLiteral("Telefone: ") + c.Fone + QStringLiteral("  E-mail: ") + c.Email << QString()
          << QStringLiteral("DISCRIMINAÇÃO DOS SERVIÇOS");
        QString descricao = n.DescricaoServico.trimmed();
        while (!descricao.isEmpty()) {
            l << descricao.left(80);
            descricao = descricao.mid(80);
        }
        l << QString() << QStringLiteral("VALOR TOTAL DA NOTA: R$ ") + valorNFSe(n.TotalNF)
          << QStringLiteral("(") + n.ValorExtenso + QStringLiteral(")")
          << QStringLiteral("Base de cálculo: ") + valorNFSe(n.BaseISS) + QStringLiteral("  Alíquota: ") +
                 valorNFSe(n.AliquotaISS) + QStringLiteral("%  ISS: ") + valorNFSe(n.TotalISS)
          << QStringLiteral("Retenções: PIS ") + valorNFSe(n.Pis) + QStringLiteral("  COFINS ") + valorNFSe(n.Cofins) +
                 QStringLiteral("  CSLL ") + valorNFSe(n.Csll) + QStringLiteral("  IRRF ") + valorNFSe(n.Irrf) +
                 QStringLiteral("  INSS ") + valorNFSe(n.Inss) + QStringLiteral("  ISS ") + valorNFSe(n.IssRetido)
          << QStringLiteral("Valor bruto: R$ ") + valorNFSe(n.TotalBruto);
        if (!PortalFiscal.isEmpty())
            l << QString() << QStringLiteral("Consulte a autenticidade em ") + PortalFiscal;
    }
    return l.join(QStringLiteral("\r\n"));
}

void TDmImprimeNFSe::ImprimirNFSe(const QString& CodEmpresa_, const QString& Lote_, const QString& NumeroNFSe_,
                                  const QString& NumNF, const QString& Serie_)
{
    CodEmpresa = CodEmpresa_;
    Lote = Lote_;
    NumeroNFSe = NumeroNFSe_;
    NumNFIni = NumNFFim = NumNF;
    Serie = Serie_;
    if (CodEmpresa.isEmpty()) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Código da Filial não informado!"));
        return;
    }
    Carregar();
    if (NFSe.isEmpty())
        return;
    impressaoPaginada::imprimirImpressora(QString(), Texto(), TOpcoesPaginas{});
}

bool TDmImprimeNFSe::ExportarPDF(const QString& CodEmpresa_, const QString& NumeroNFSe_, const QString& NumNF,
                                 const QString& Serie_, const QString& Arquivo)
{
    const std::pair<const QString&, const char16_t*> exigidos[] = {
        {CodEmpresa_, u"Código da Filial não informado!"},
        {NumeroNFSe_, u"Número da NFS-e não informado!"},
        {NumNF, u"Número da NF não informado!"}};
    for (const auto& [valor, mensagem] : exigidos)
        if (valor.isEmpty()) {
            TMessageUtil::MostrarInformacao(QString::fromUtf16(mensagem));
            return false;
        }
    CodEmpresa = CodEmpresa_;
    NumeroNFSe = NumeroNFSe_;
    NumNFIni = NumNFFim = NumNF;
    Serie = Serie_;
    Lote.clear();
    Carregar();
    // An empty form would pass for an NFS-e: no file.
    if (NFSe.isEmpty())
        return false;
    return impressaoPaginada::gerarPdf(Arquivo, Texto(), TOpcoesPaginas{});
}
