/*
 * Keeps two by-products of a saved product up to date: its copy in the secondary database and the
 * digest of its goods mirror. Copy and removal go through secundario_, do nothing while no
 * secondary database is active, and turn failures into warnings. For the mirror, the stored
 * product is read, its rate text is worked out, the tax indicator is derived from that text, the
 * lines are composed and their MD5 is written to the detail row. The rate, indicator, layout and
 * digest steps are static and depend only on their arguments.
 */
#include "registers/products/banco_fiscal_cad_prod.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/md5.h"
#include "core/texto/preenchimento.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "registers/operations/copia_tipo_operacao.h"
#include "registers/products/consultas_produtos_exclusao.h"
#include "registers/products/visao_cad_prod.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCodigoEmBrancoCadProd = u"Código do produto não pode ficar em branco."_s;

}  // namespace

// Without a connection secundario_ stays null; CopiaAtiva() tests for that first, so copy and
// removal then return at once.
TBancoFiscalCadProd::TBancoFiscalCadProd(TContextoCadProd& Contexto) : ctx_(Contexto)
{
    // The operation types' copy opens the installation's secondary fiscal
    // database when it is set apart from this one; the products use the same
    // attachment rules.
    if (ctx_.Conexao)
        secundario_ = std::make_unique<TCopiaTipoOperacao>(ctx_.Conexao);
}

// Defined here because the unique_ptr needs the complete TCopiaTipoOperacao to delete it, and the
// header only declares that class.
TBancoFiscalCadProd::~TBancoFiscalCadProd() = default;

bool TBancoFiscalCadProd::CopiaAtiva() const
{
    return secundario_ && secundario_->Ativa();
}

void TBancoFiscalCadProd::PCopiaParaRemoto(const QString& CodProd)
{
    if (!CopiaAtiva())
        return;
    TSQLConnection* remota = secundario_->Remota();
    try {
        // The row is read through the register's own connection and written through the remote
        // one. The exceptions thrown inside leave the transaction block and end up in the warning
        // below.
        remota->ExecutarEmTransacao([&] {
            if (CodProd.trimmed().isEmpty())
                throw Exception(kCodigoEmBrancoCadProd);
            if (!TProdutoDaoImpl(ctx_.Conexao).CopiaPara(remota, CodProd))
                throw Exception(u"Código de produto não encontrado."_s);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a cópia do produto para o banco de dados secundário:\r"_s
                                    + MensagemDe(e));
    }
}

void TBancoFiscalCadProd::PApagaRemoto(const QString& CodProd)
{
    if (!CopiaAtiva())
        return;
    TSQLConnection* remota = secundario_->Remota();
    try {
        remota->ExecutarEmTransacao([&] {
            if (CodProd.trimmed().isEmpty())
                throw Exception(kCodigoEmBrancoCadProd);
            // Guards the order of calls: the product must be deleted from the register's database
            // first, otherwise the remote row is kept and the user is warned.
            if (TProdutoDaoImpl(ctx_.Conexao).ExisteProduto(CodProd))
                throw Exception(u"Produto original não foi apagado."_s);
            TProdutoDaoImpl(remota).ExcluiProduto(CodProd);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(
            u"Ocorreu um erro durante a exclusão do produto no banco de dados secundário:\r"_s + MensagemDe(e));
    }
}

void TBancoFiscalCadProd::btExportarClick()
{
    PCopiaParaRemoto(ctx_.Visao.Texto(u"CodProd"_s));
}

QString TBancoFiscalCadProd::FAliquotaMercadoria(const QString& TipoProd, const QString& Substrib, double AliqIss,
                                                 double AliqIcmsPdv, double AliqIcmsReg00)
{
    // Rates arrive as fractions. 0.18 becomes 18 and then "0018"; 0.075 becomes "7,5" and then
    // "07,5". Fifteen digits hide binary noise: 0.07 * 100 is 7.000000000000001 as a double but
    // prints as "7".
    double aliquota = 0;
    if (TipoProd == u"S")
        aliquota = AliqIss;
    else if (Substrib == u"S")
        aliquota = 0;
    else
        aliquota = AliqIcmsPdv > 0 ? AliqIcmsPdv : AliqIcmsReg00;
    // The shortest decimal text of fifteen significant digits, with the
    // decimal comma.
    QString texto = QString::number(aliquota * 100, 'g', 15);
    texto.replace(u'.', u',');
    return FStrZero(texto, 4);
}

QString TBancoFiscalCadProd::FIndicadorSTMercadoria(const QString& TipoProd, const QString& Substrib,
                                                    const QString& IsentoOutras, const QString& Aliquota,
                                                    double BaseIcmsReg00)
{
    // The order decides: a service is S even under substitution, and substitution wins over any
    // rate.
    if (TipoProd == u"S")
        return u"S"_s;
    if (Substrib == u"S")
        return u"F"_s;
    // "0000" is what FAliquotaMercadoria gives for a zero rate, so the comparison is by text and
    // needs that exact padding. "0018" gives T.
    if (Aliquota != u"0000")
        return u"T"_s;
    if (!IsentoOutras.isEmpty())
        return IsentoOutras == u"0" ? u"I"_s : u"N"_s;
    return BaseIcmsReg00 > 0 ? u"I"_s : u"N"_s;
}

QString TBancoFiscalCadProd::PGeraEspelhoMercadoria(const TValoresEspelhoMercadoria& Valores)
{
    const QString separador(44, u'-');
    // The rate text is read back as a number, so "0018" is printed as 18 with two decimals; text
    // that cannot be read counts as 0.
    const double aliquota = formatoBR::lerNumero(Valores.Aliquota).value_or(0);
    // The digest covers these labels as well as the values, so changing a label's spelling, an
    // accent or the order changes the digest of the same product.
    const QStringList campos{
        u"Codigo Mercadoria: "_s + Valores.CodProd,
        u"Referência: "_s + Valores.Referencia,
        u"Codigo CEST: "_s + Valores.CodCest,
        u"Codigo NCM: "_s + Valores.CodigoNcm,
        u"Descricao Mercadoria: "_s + Valores.Descricao,
        u"ST Mercadoria: "_s + Valores.IndicadorST,
        u"Aliquota: "_s + formatoBR::numero(aliquota, 2, false),
        u"Valor Unitário: "_s + formatoBR::numero(Valores.Preco, 3, false),
        u"CNPJ: "_s + Valores.Cnpj,
        u"UN: "_s + Valores.Unidade,
        u"IAT: "_s + Valores.Iat,
        u"IPPT: "_s + Valores.Ippt,
    };
    QString espelho = separador + u"\r\n"_s;
    for (const QString& c : campos)
        espelho += c + u"\r\n"_s + separador + u"\r\n"_s;
    return espelho;
}

QString TBancoFiscalCadProd::FMD5Espelho(const QString& Espelho)
{
    return MD5ParaTexto(MD5DeTexto(Espelho));
}

void TBancoFiscalCadProd::PGravaEspelhoMercadoria(const QString& CodProd)
{
    TConsultasProdutosExclusao consultas(ctx_.Conexao);
    const TMercadoriaEspelho m = consultas.Mercadoria(CodProd);
    TValoresEspelhoMercadoria v;
    v.CodProd = m.CodProd;
    v.Referencia = m.Referencia;
    v.CodCest = m.CodCest;
    v.CodigoNcm = m.CodigoNcm;
    v.Descricao = m.Descricao;
    // Must come before the indicator, which reads v.Aliquota.
    v.Aliquota = FAliquotaMercadoria(m.TipoProd, m.Substrib, m.AliqIss, m.AliqIcmsPdv, m.AliqIcmsReg00);
    v.IndicadorST = FIndicadorSTMercadoria(m.TipoProd, m.Substrib, m.IsentoOutras, v.Aliquota, m.BaseIcmsReg00);
    v.Preco = m.Preco;
    // Only the dots are removed; a slash or hyphen stays in the digested text.
    v.Cnpj = consultas.CgcFilial(ValoresLogin().FilialLogada).remove(u'.').trimmed();
    v.Unidade = m.UnidadeSaida.trimmed();
    v.Iat = m.Iat.trimmed();
    v.Ippt = m.TipoProd == u"S" ? u"P"_s : u"T"_s;
    // Reading and digesting happen outside the try, so their errors reach the caller; only a
    // failed write becomes a warning.
    const QString digest = FMD5Espelho(PGeraEspelhoMercadoria(v));
    try {
        ctx_.Conexao->ExecutarEmTransacao([&] { TProdutodetalheDao(ctx_.Conexao).GravaEspelhoMercadoria(CodProd, digest); });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a gravação da imagem(MD5) do produto:\r"_s + MensagemDe(e));
    }
}
