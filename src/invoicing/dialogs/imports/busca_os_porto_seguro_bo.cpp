/*
 * Fetches a service order from a remote service and checks it before it may be imported. FBuscarOS
 * runs the steps in order: branch settings, addresses, access token, query, then validation. A
 * step that fails ends the search with a message, so the result carries either data or a message.
 * Validation gathers its errors into one text instead of stopping at the first, and tidies a few
 * fields of the data in place. The steps also write to the NF-e log, which has to be opened before
 * the first line goes in.
 */
#include "invoicing/dialogs/imports/busca_os_porto_seguro_bo.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "core/log/log.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais.h"

namespace buscaOsPortoSeguroDetalhe {

const QString kCR = QStringLiteral("\r");

// The NF-e log of the branch: its lines are written only when the branch
// keeps that log.
void abreLogNFeBuscaOs(TSQLConnection* Conexao)
{
    // A branch without NF-e parameters passes an empty setting to CriarLog. The session must have
    // a current branch, whose code is read directly.
    const auto paranfe = TParametrosBO::get(Conexao)->BuscaParanfe(TSessao::get()->RetornaFilial()->GetCodempresa());
    CriarLog(QStringLiteral("NFe"), paranfe ? paranfe->GetLog() : QString());
}

void registraBuscaOs(const QString& Linha) { GetLog()->Info("TBuscaOsPortoSeguroBO", Linha); }

// Logs the customer and item fields, skipping a part that was not received but still writing its
// heading. The last heading, for payment, has no figures here: FValidaDadosDAV adds them only when
// the validation found nothing.
void registraDadosBuscaOs(const PortoCAPS::buscarDAV& D)
{
    registraBuscaOs(QStringLiteral("VfDados.cliente"));
    if (const auto& c = D.cliente) {
        registraBuscaOs(QString::asprintf("CNPJ       : %s", qUtf8Printable(c->CNPJ)));
        registraBuscaOs(QString::asprintf("CPF        : %s", qUtf8Printable(c->CPF)));
        registraBuscaOs(QString::asprintf("Nome       : %s", qUtf8Printable(c->xNome)));
        registraBuscaOs(QString::asprintf("Logradouro : %s", qUtf8Printable(c->xLgr)));
        registraBuscaOs(QString::asprintf("Numero     : %s", qUtf8Printable(c->nro)));
        registraBuscaOs(QString::asprintf("Codigo Municipio: %d", c->cMun));
        registraBuscaOs(QString::asprintf("Nome Municipio  : %s", qUtf8Printable(c->xMun)));
        registraBuscaOs(QString::asprintf("UF     : %s", qUtf8Printable(c->UF)));
        registraBuscaOs(QString::asprintf("Bairro : %s", qUtf8Printable(c->xBairro)));
        registraBuscaOs(QString::asprintf("E-mail : %s", qUtf8Printable(c->email)));
    }
    registraBuscaOs(QStringLiteral("VfDados.produto"));
    if (D.produto)
        for (const PortoCAPS::produto& p : *D.produto) {
            registraBuscaOs(QString::asprintf("  Produto/Servico: %s", qUtf8Printable(p.clas)));
            registraBuscaOs(QString::asprintf("    Codigo       : %s", qUtf8Printable(p.cProd)));
            registraBuscaOs(QString::asprintf("    Descricao    : %s", qUtf8Printable(p.xProd)));
            registraBuscaOs(QString::asprintf("    CST          : %s", qUtf8Printable(p.CST)));
            registraBuscaOs(QString::asprintf("    NCM          : %s", qUtf8Printable(p.NCM)));
            registraBuscaOs(QString::asprintf("    CFOP         : %s", qUtf8Printable(p.CFOP)));
            registraBuscaOs(QString::asprintf("    CSOSN        : %s", qUtf8Printable(p.CSOSN)));
            registraBuscaOs(QString::asprintf("    Und Compra   : %s", qUtf8Printable(p.uCom)));
            registraBuscaOs(QString::asprintf("    Und Venda    : %s", qUtf8Printable(p.uVen)));
            registraBuscaOs(QString::asprintf("    Qtde         : %f", p.qCom));
            registraBuscaOs(QString::asprintf("    Preco Venda  : %f", p.vUnVen));
            registraBuscaOs(QString::asprintf("       Desconto  : %f", p.vDesc));
            registraBuscaOs(QString::asprintf("    BaseCalculo  : %f", p.VBC));
            registraBuscaOs(QString::asprintf("    ICMS         : %f", p.pICMS));
            registraBuscaOs(QString::asprintf("    ISS          : %f", p.ISS));
            registraBuscaOs(QString::asprintf("    codServico   : %s", qUtf8Printable(p.codServico)));
            registraBuscaOs(QString::asprintf("    descServico  : %s", qUtf8Printable(p.descServico)));
            registraBuscaOs(QString::asprintf("    codSubItemServico : %s", qUtf8Printable(p.codSubItemServico)));
            registraBuscaOs(QString::asprintf("    descSubItemServico: %s", qUtf8Printable(p.descSubItemServico)));
        }
    registraBuscaOs(QStringLiteral("VfDados.formpag"));
}

// Adds one message per problem to m and never stops early, so the user sees all of them at once.
// The registrations IE and IM may be empty; only their length is limited, to 15.
void checarCliente(const PortoCAPS::cliente& c, QStringList& m)
{
    if (c.CNPJ.isEmpty() && c.CPF.isEmpty())
        m << QStringLiteral("CPF/CNPJ do cliente não informado.");
    if (c.xNome.isEmpty())
        m << QStringLiteral("Nome do cliente não informado.");
    if (c.xLgr.isEmpty())
        m << QStringLiteral("Logradouro do cliente não informado.");
    if (c.nro.isEmpty())
        m << QStringLiteral("Número do endereço do cliente não informado.");
    // Zero stands for not given. Any other code must have seven digits when written out: 355030
    // has six and is reported.
    if (c.cMun == 0)
        m << QStringLiteral("Código do município do cliente não informado.");
    else if (QString::number(c.cMun).size() != 7)
        m << QStringLiteral("Código do município do cliente difere de 7 caracteres.");
    if (c.xMun.isEmpty())
        m << QStringLiteral("Nome do município do cliente não informado.");
    if (c.UF.isEmpty())
        m << QStringLiteral("UF do cliente não informado.");
    // CEP is optional. Seven characters are refused, eight pass, and so does a form with a hyphen,
    // at nine.
    if (!c.CEP.isEmpty() && c.CEP.size() < 8)
        m << QStringLiteral("CEP do cliente (\"%1\") não é válido.").arg(c.CEP);
    if (c.xBairro.isEmpty())
        m << QStringLiteral("Bairro do cliente não informado.");
    if (c.email.isEmpty())
        m << QStringLiteral("E-mail do cliente não informado.");
    if (c.IE.size() > 15)
        m << QStringLiteral("Inscrição estadual do cliente está superior a 15 caracteres.");
    if (c.IM.size() > 15)
        m << QStringLiteral("Inscrição municipal do cliente está superior a 15 caracteres.");
}

// Checks that apply to goods only. The texts start with a space because ValidarDados puts "Item n"
// in front of them.
void checarProduto(const PortoCAPS::produto& p, QStringList& m)
{
    const auto add = [&](const QString& t) { m << t; };
    // One message at most: "060" passes, "500" fails on its first digit, "60" on its length, and
    // empty counts as not given.
    if (!p.CST.isEmpty() && p.CST.size() == 3 && !QStringLiteral("012").contains(p.CST.at(0)))
        add(QStringLiteral(" do produto, com origem diferente de 0, 1 ou 2. CST: ") + p.CST);
    else if (!p.CST.isEmpty() && p.CST.size() != 3)
        add(QStringLiteral(" do produto, com CST: ") + p.CST + QStringLiteral(" diferente de 3 caracteres."));
    else if (p.CST.isEmpty())
        add(QStringLiteral(" CST do produto não informado."));
    if (p.VBC == 0)
        add(QStringLiteral(" Base do ICMS do produto não informada."));
    if (p.pICMS == 0)
        add(QStringLiteral(" Alíquota de ICMS do produto não informada."));
    if (p.uCom.isEmpty())
        add(QStringLiteral(" unidade de compra do produto não informada."));
    if (p.uVen.isEmpty())
        add(QStringLiteral(" unidade comercializada do produto não informada."));
    // Conversion data matters only when the buying and selling units differ. The comparison is
    // exact, so "un" and "UN" count as different and call for factor and type.
    if (p.uVen != p.uCom) {
        if (p.vFator == 0)
            add(QStringLiteral(" fator de conversão do produto não informada."));
        if (p.tFator.isEmpty())
            add(QStringLiteral(" tipo de fator de conversão do produto não informada."));
    }
    if (p.NCM.isEmpty())
        add(QStringLiteral(" com NCM do produto não informado."));
    else if (p.NCM.size() != 8)
        add(QStringLiteral(" do produto, com NCM diferente de 8 caracteres."));
    // "5102" passes, "1102" fails on its group and "510" on its length. The first character is
    // read only once the length is known to be 4.
    if (p.CFOP.isEmpty())
        add(QStringLiteral(" com CFOP do produto não informado."));
    else if (p.CFOP.size() == 4 && p.CFOP.at(0) != QLatin1Char('5') && p.CFOP.at(0) != QLatin1Char('6'))
        add(QStringLiteral(" do produto, com CFOP: ") + p.CFOP + QStringLiteral(" diferente do grupo 5000 ou 6000."));
    else if (p.CFOP.size() != 4)
        add(QStringLiteral(" do produto, com CFOP diferente de 4 caracteres."));
}

}  // namespace buscaOsPortoSeguroDetalhe

using namespace buscaOsPortoSeguroDetalhe;

TBuscaOsPortoSeguroBO::TBuscaOsPortoSeguroBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

// Stops at the first setting missing, unlike the order's validation, and returns an empty text
// when the branch has all three. The token request uses each of them.
QString TBuscaOsPortoSeguroBO::ChecarFilial(const TFiliais& Filial)
{
    if (Filial.GetCodcaps() <= 0)
        return QStringLiteral("No cadastro de filiais informar o código CAPS para integração com o CAPS.");
    if (Filial.GetClient_Id_CAPS().trimmed().isEmpty())
        return QStringLiteral("No cadastro de filiais informar o ClientID para integração com o CAPS.");
    if (Filial.GetEmpresa_Emissao_Fiscal_CAPS() <= 0)
        return QStringLiteral("No cadastro de filiais informar o código da empresa responsável pela emissão do "
                              "documento fiscal para integração com o CAPS.");
    return {};
}

// Returns all problems in one text, or an empty one when none was found. An error reported by the
// service itself is returned alone, since no data is checked then. VfDados is changed on the way:
// an exempt customer's IE is emptied and checked service codes lose their dots, so callers should
// go on with the same object.
QString TBuscaOsPortoSeguroBO::ValidarDados(PortoCAPS::buscarDAV& VfDados, bool TestarServicos, bool OptanteSimples)
{
    if (VfDados.erro)
        return VfDados.erro->xErro;

    QStringList m;
    if (!VfDados.cliente) {
        m << QStringLiteral("Dados do cliente não informados.");
    } else {
        checarCliente(*VfDados.cliente, m);
        if (VfDados.cliente->IE.trimmed().toUpper() == QLatin1String("ISENTO"))
            VfDados.cliente->IE.clear();
    }

    if (!VfDados.produto) {
        m << QStringLiteral("Dados dos produtos não informados.");
    } else {
        int n = 0;
        for (PortoCAPS::produto& p : *VfDados.produto) {
            const QString item = QStringLiteral("Item %1").arg(++n);
            // Only for the wording. A class other than "P" or empty reads as a service here, while
            // the service checks below want exactly "S".
            const QString tipo = p.clas == QLatin1String("P") ? QStringLiteral("produto")
                                 : p.clas.isEmpty()           ? QStringLiteral("produto/serviço")
                                                              : QStringLiteral("serviço");
            QStringList l;
            if (p.clas.isEmpty())
                l << QStringLiteral(" classificação produto/serviço não informado.");
            if (p.cProd.isEmpty())
                l << QStringLiteral(" código do ") + tipo + QStringLiteral(" não informado.");
            if (p.xProd.isEmpty())
                l << QStringLiteral(" descrição do ") + tipo + QStringLiteral(" não informado.");
            if (p.qCom == 0)
                l << QStringLiteral(" quantidade do ") + tipo + QStringLiteral(" não informado.");
            if (p.vUnVen == 0)
                l << QStringLiteral(" preço de venda do ") + tipo + QStringLiteral(" não informado.");
            // The discount is compared with the whole line: 2 units at 10.00 make 20.00, so 19.99
            // passes and 20.00 is refused. A zero quantity or price with no discount fails too, as
            // 0 is not above 0, and adds this message to its own.
            if (!(p.qCom * p.vUnVen > p.vDesc))
                l << QStringLiteral(" desconto concedido maior ou igual ao preço de venda  do ") + tipo
                         + QStringLiteral(".");
            if (p.clas == QLatin1String("P")) {
                checarProduto(p, l);
                // CSOSN may be left out unless the branch is under Simples Nacional, but one that
                // is given must have three characters in either case.
                if (!p.CSOSN.isEmpty() && p.CSOSN.size() != 3)
                    l << QStringLiteral(" do produto, com CSOSN diferente de 3 caracteres.");
                if (OptanteSimples && p.CSOSN.trimmed().isEmpty())
                    l << QStringLiteral(" do produto, com CSOSN não informado. Optante pelo simples nacional.");
            } else if (p.clas == QLatin1String("S") && TestarServicos) {
                // Reached only when TestarServicos is on; with it off, the service code also keeps
                // its dots.
                if (p.ISS == 0)
                    l << QStringLiteral(" ISS do serviço não informado.");
                if (p.codServico.isEmpty()) {
                    l << QStringLiteral(" código do serviço não informado.");
                } else {
                    // "07.02" becomes "0702". The code stays text, with its leading zero; toInt
                    // only tells whether it is a number, so "7A" is refused.
                    p.codServico = p.codServico.trimmed().remove(QLatin1Char('.'));
                    bool inteiro = false;
                    p.codServico.toInt(&inteiro);
                    if (!inteiro)
                        l << QStringLiteral(" código do serviço ") + p.codServico
                                 + QStringLiteral(" deverá conter apenas numeros.");
                }
                if (p.descServico.isEmpty())
                    l << QStringLiteral(" descrição do serviço não informada.");
            }
            for (const QString& t : l)
                m << item + t;
        }
    }

    if (!VfDados.formpag)
        m << QStringLiteral("Nenhuma forma de pagamento foi informada.");

    if (m.isEmpty())
        return {};
    // The heading ends with one break and each error brings its own, which leaves a blank line
    // after the heading.
    QString aviso = QStringLiteral("A importação da OS não poderá ser concluída, pois ocorreram os seguintes erros:")
                    + kCR;
    for (const QString& t : m)
        aviso += kCR + t;
    return aviso;
}

// True when the regime code is "1". Without NF-e parameters it is false, and ValidarDados then
// accepts goods with no CSOSN.
bool TBuscaOsPortoSeguroBO::FOptanteSimples()
{
    const auto paranfe = TParametrosBO::get(conexao_)->BuscaParanfe(TSessao::get()->RetornaFilial()->GetCodempresa());
    return paranfe && paranfe->GetCodregtribut() == QLatin1String("1");
}

// Validates and logs an order. It opens the log itself, so it does not depend on FBuscarOS having
// done so. Service items are checked unless the parameter is "S"; missing parameters leave the
// check on.
QString TBuscaOsPortoSeguroBO::FValidaDadosDAV(PortoCAPS::buscarDAV& VfDados)
{
    abreLogNFeBuscaOs(conexao_);
    registraBuscaOs(QString::asprintf("Inicia importação DAV: %s", qUtf8Printable(VfDados.DAV)));
    const auto paranfse = TParametrosBO::get(conexao_)->BuscaParanfse();
    const bool testarServicos = !paranfse || paranfse->GetDesconsideraritemserviconf() != QLatin1String("S");
    const QString aviso = ValidarDados(VfDados, testarServicos, FOptanteSimples());
    if (!VfDados.erro)
        registraDadosBuscaOs(VfDados);
    if (aviso.isEmpty() && VfDados.formpag) {
        registraBuscaOs(QString::asprintf("  Desconto    : %f", VfDados.formpag->vDesc));
        registraBuscaOs(QString::asprintf("  Acrescimo   : %f", VfDados.formpag->vAcresc));
        registraBuscaOs(QString::asprintf("  Total Pedido: %f", VfDados.formpag->totalPed));
    }
    return aviso;
}

TEnderecosDavPortoSeguro TBuscaOsPortoSeguroBO::Enderecos(const QString& CodEmpresa)
{
    TParametrosBO* parametros = TParametrosBO::get(conexao_);
    TEnderecosDavPortoSeguro e;
    e.IgnorarWSDL = TIniFile(plataforma::pastaPrograma() + QStringLiteral("MovantaECF.Ini"))
                        .ReadString(QStringLiteral("IMPORTACAO"), QStringLiteral("IGNORAWSDL"), QStringLiteral("N"))
                    == QLatin1String("S");
    e.EnderecoDav = parametros->BuscaParanfe(CodEmpresa)->GetBuscardavws();
    e.EnderecoToken = parametros->BuscaParaDiv(QStringLiteral("WEBSERVICE_TOKEN_CAPS"))->GetCampoString();
    // Proxy credentials are optional: with no such parameters both keep their default value.
    if (const auto paramecf = parametros->BuscaParamecf()) {
        e.Usuario = paramecf->GetUsuarioproxyws();
        e.Senha = paramecf->GetSenhaproxyws();
    }
    return e;
}

// Returns either the order or a message, where true marks an error and false a plain notice.
// Missing branch settings, open orders and validation problems give notices; failures to reach the
// service or to obtain a token give errors.
TResultadoBuscaOs TBuscaOsPortoSeguroBO::FBuscarOS(const QString& NumeroOs)
{
    const auto aviso = [](const QString& t) { return TResultadoBuscaOs{std::nullopt, TMensagemBuscaOs{false, t}}; };
    const auto erro = [](const QString& t) { return TResultadoBuscaOs{std::nullopt, TMensagemBuscaOs{true, t}}; };

    TFiliais* filial = TSessao::get()->RetornaFilial();
    const QString falhaFilial = ChecarFilial(*filial);
    if (!falhaFilial.isEmpty())
        return aviso(falhaFilial);

    abreLogNFeBuscaOs(conexao_);
    PortoCAPS::buscarDAV dados;
    try {
        const TEnderecosDavPortoSeguro enderecos = Enderecos(filial->GetCodempresa());
        registraBuscaOs(QString::asprintf("Inicio para Importar DAV URL: %s", qUtf8Printable(enderecos.EnderecoDav)));
        const TServicosDavPortoSeguro servicos(enderecos);
        TTokenDavPortoSeguro token;
        // This try covers the token request alone; the outer one also covers reading the
        // addresses, building the client and the query. Both give the same text.
        try {
            token = servicos.GerarToken(filial->GetClient_Id_CAPS(), filial->GetCodcaps(),
                                        static_cast<qint16>(filial->GetEmpresa_Emissao_Fiscal_CAPS()));
        } catch (const std::exception& e) {
            return erro(QStringLiteral("Não foi possivel comunicar com o web service.\rMotivo: ") + MensagemDe(e));
        }
        if (!token.Erro.trimmed().isEmpty())
            return erro(QStringLiteral("Erro ao gerar o token de acesso.\rMotivo: ") + token.Erro);
        // No token and no error text: the notice comes back empty, with neither an order nor a
        // text to show.
        if (token.Token.trimmed().isEmpty())
            return {std::nullopt, TMensagemBuscaOs{false, {}}};

        PortoCAPS::ECFPrBuscarDAV_Execute r;
        r.Dav = TServicosDavPortoSeguro::NumeroDav(NumeroOs);
        r.Emp = filial->GetCodcaps();
        r.Empresaemissao = static_cast<qint16>(filial->GetEmpresa_Emissao_Fiscal_CAPS());
        r.Tokendav = token.Token.toLatin1();
        dados = servicos.BuscarDAV(r);
        registraBuscaOs(QStringLiteral("Retorno importação: ") + dados.DAV);
        // An open order is turned away before validation, so its data is neither checked nor
        // logged field by field.
        if (dados.DAVSts == 1)
            return aviso(QStringLiteral("DAV-OS em Aberto!"));
    } catch (const std::exception& e) {
        return erro(QStringLiteral("Não foi possivel comunicar com o web service.\rMotivo: ") + MensagemDe(e));
    }

    // Outside the try: an exception raised while validating goes to the caller and is not reported
    // as a communication failure. dados is tidied here, before it is returned below.
    const QString problemas = FValidaDadosDAV(dados);
    if (!problemas.isEmpty())
        return aviso(problemas);
    return {dados, std::nullopt};
}
