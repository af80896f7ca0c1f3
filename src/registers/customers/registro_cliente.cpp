/*
 * Moves a customer between its database row and the screen's fields, in both directions.
 * PMostraDados reads the row into lido_ and fills the fields; PGravaDados collects the fields into
 * column maps for the save. Both walk the same column and field tables, so a pair added to a table
 * is shown and saved alike. Values without a field of their own travel in members that showing
 * fills and collecting reads. An alteration also takes some columns from lido_, so the customer
 * must have been shown before its data is collected.
 */
#include "registers/customers/registro_cliente.h"

#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/clientes/compcliente_dao.h"
#include "params/gerais/camposobrigatorios.h"
#include "params/parametros_bo.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/checagens_fiscais_cliente.h"
#include "registers/customers/contas_filiais_cliente.h"
#include "registers/customers/contatos_cliente.h"
#include "registers/customers/dados_cad_clie.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/porta_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// A date edit's text when nothing was typed into its mask.
const QString kDataVazia = u"  /  /    "_s;
// A birth date stored by the old registers for "none".
const QString kNascimentoNenhum = u"30/12/1889"_s;

// Columns kept as typed: (column, field).
struct TCampoTexto {
    const char* Coluna;
    const char* Campo;
};
constexpr TCampoTexto kTextos[] = {
    {"NOMEFANTASIA", "NomeFantasia"},
    {"INSCEST", "InscEst"},
    {"INSCMUNICIPAL", "InscMun"},
    {"DOCUMENTOESTRANGEIRO", "DocEstrangeiro"},
    {"ENDERECO", "Endereco"},
    {"NUMERO", "edtNumero"},
    {"COMPLEMENTO", "edtComplemento"},
    {"BAIRRO", "Bairro"},
    {"ESTADO", "Estado"},
    {"CODCIDADE", "CodCidade"},
    {"PREFIXCELULAR", "PrefixCelular"},
    {"CELULAR", "Celular"},
    {"CONTATO", "Contato"},
    {"INSCRICAOSUFRAMA", "edtSUFRAMA"},
    {"CODCLASCLI", "CodClasCli"},
    {"CODSEGMENTO", "CodSegmento"},
    {"CODVENDEND1", "CodVendend1"},
    {"CODVENDEND2LANDIX", "CodVendend2Landix"},
    {"CODTRANSPT", "CodTranspt"},
    {"CODPRAZO", "CodPrazo"},
    {"CODTVENDA", "CodTVenda"},
    {"CODROTA", "CodRota"},
    {"OBSERVACAO", "Observacao"},
    {"TPOPADRAOPREVENDA", "edtTPOPadraoPrevenda"},
    {"ENDERECOCOB", "EnderecoCob"},
    {"NUMEROCOB", "edtNumeroCob"},
    {"COMPLEMENTOCOB", "edtComplementoCob"},
    {"BAIRROCOB", "BairroCob"},
    {"ESTADOCOB", "EstadoCob"},
    {"CODCIDADECOB", "CodCidadeCob"},
    {"ENDERECOENT", "EnderecoEnt"},
    {"NUMEROENT", "edtNumeroEnt"},
    {"COMPLEMENTOENT", "edtComplementoEnt"},
    {"BAIRROENT", "BairroEnt"},
    {"ESTADOENT", "EstadoEnt"},
    {"CODCIDADEENT", "CodCidadeEnt"},
    {"CAMPOLIVRE1", "EdCampoLivre1"},
    {"CAMPOLIVRE2", "EdCampoLivre2"},
    {"CAMPOLIVRE3", "EdCampoLivre3"},
    {"CAMPOLIVRE4", "EdCampoLivre4"},
    {"CAMPOLIVRE5", "EdCampoLivre5"},
    {"CAMPOLIVRE6", "EdCampoLivre6"},
    {"CAMPOLIVRE7", "EdCampoLivre7"},
    {"CAMPOLIVRE8", "EdCampoLivre8"},
    {"CAMPOLIVRE9", "EdCampoLivre9"},
    {"CAMPOLIVRE10", "EdCampoLivre10"},
    {"ENDERECOPR", "EnderecoPR"},
    {"BAIRROPR", "BairroPR"},
    {"ESTADOPR", "EstadoPR"},
    {"CODCIDADEPR", "CodCidadePR"},
    {"NOMEPROP", "NomeProp"},
    {"ESTADOPROP", "EstadoProp"},
    {"CODCIDADEPROP", "CodCidadeProp"},
};

// Postal codes: typed through a mask whose literals are not kept.
constexpr TCampoTexto kCeps[] = {
    {"CEP", "Cep"}, {"CEPCOB", "CepCob"}, {"CEPENT", "CepEnt"}, {"CEPPR", "CEPPR"}};

// "S"/"N" flags of check boxes.
constexpr TCampoTexto kMarcas[] = {
    {"CLIBLOQUEADO", "CliBloqueado"},   {"PROTESTARCLIENTE", "ProtestarCliente"},
    {"OPTANTESIMPLES", "OptanteSimples"}, {"RETEMPISCONFIS", "RetemPisConfis"},
    {"RETEMISS", "RetemIss"},           {"REVENDAGROTOXICO", "ckRevendedor"}};

// Amounts with two decimals.
constexpr TCampoTexto kValores[] = {{"OUTRASDESPESASNF", "DespesasAcessorias"},
                                    {"ALIQIRRF", "edtAliqIRRFServc"},
                                    {"ALIQIRRFPROD", "edtAliqIRRFProd"}};

// The NF-e address of the complement.
constexpr TCampoTexto kColunasNfeRegistro[] = {{"ENDERECONFE", "EnderecoNfe"},     {"NUMERONFE", "NumeroNfe"},
                                {"COMPLEMENTONFE", "ComplementoNfe"}, {"BAIRRONFE", "edtBairroNfe"},
                                {"ESTADONFE", "edtEstadoNfe"},       {"CODCIDADENFE", "edtCodCidadeNfe"}};

// The two credit cards.
struct TCartao {
    // Numero is the suffix of the card's columns: "1" after "CARTAO" gives the column CARTAO1, and
    // the same goes for BANDEIRA, VENCIMENTO and LIMITE. The other four members are names of
    // screen fields.
    const char* Numero;
    const char* Cartao;
    const char* Bandeira;
    const char* Vencimento;
    const char* Limite;
};
constexpr TCartao kCartoes[] = {{"1", "CartaoCredito1", "Bandeira1", "VencCartao1", "LimiteCartao1"},
                                {"2", "CartaoCredito2", "Bandeira2", "VencCartao2", "LimiteCartao2"}};

// The columns written by an inclusion alone, which the screen never sets.
constexpr const char* kSoInclusao[] = {"CTCTBRED", "NOMESOCIO", "DT_PRIMVENDA", "DT_ULTVENDA", "DATA_ULT_ALTERACAO"};
// Never set by the screen: an alteration writes back what was read.
constexpr const char* kPreservados[] = {"MALADIRETAELETR", "CODREPRESENTANTE", "TIPOVENDA"};

// The tables hold plain character pointers so that they can be constexpr; their names become
// QString only when used.
QString q(const char* Texto)
{
    return QString::fromLatin1(Texto);
}

QString textoColuna(const QHash<QString, QVariant>& Linha, const QString& Coluna)
{
    const QVariant v = Linha.value(Coluna);
    // A column missing from the row and a null one both give an empty text. Below, only spaces at
    // the end are cut, so "AB  " becomes "AB" while a leading space survives; callers that need
    // both ends clean trim again.
    if (v.isNull())
        return {};
    QString t = v.toString();
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}

const QLocale& localeBr()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

QString formataValor(const QVariant& Valor, int Decimais)
{
    // Null shows as zero. With two decimals 1500.5 gives "1.500,50", which valorDigitado turns
    // back into 1500.5.
    const double v = Valor.isNull() ? 0 : Valor.toDouble();
    QString t = localeBr().toString(v, 'f', Decimais);
    return t;
}

// An amount typed as "1.500,00" (or "1500.00"); 0 when it does not convert.
double valorDigitado(const QString& Texto)
{
    QString t = Texto.trimmed();
    // Dots count as thousands separators only when there is a comma: "1.500,00" becomes "1500.00",
    // while "1500.00" keeps its dot as the decimal point. The dots must go before the comma is
    // replaced, or the new decimal point would be removed with them.
    if (t.contains(u','))
        t = t.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

QString formataData(const QVariant& Valor)
{
    if (Valor.isNull())
        return {};
    // The driver may deliver a date column with a time; only the day is shown. Null and invalid
    // values give an empty text, which dataDigitada reads back as null.
    const QDate d = Valor.typeId() == QMetaType::QDateTime ? Valor.toDateTime().date() : Valor.toDate();
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

// The date of a date edit; null for the untouched mask, an empty or an
// impossible date.
QVariant dataDigitada(const QString& Texto)
{
    // The null returned here still carries the QDate type, so the value stays recognisable as a
    // date. An impossible day such as 31/02/2024 fails the conversion below and gives the same
    // null.
    if (Texto == kDataVazia || Texto.trimmed().isEmpty())
        return QVariant(QMetaType::fromType<QDate>());
    const QDate d = QDate::fromString(Texto.trimmed(), u"dd/MM/yyyy"_s);
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

QString semLiterais(const QString& Texto)
{
    QString r = Texto;
    // Takes out the mask's punctuation and the underscores of positions left blank: "12345-678"
    // becomes "12345678". A CPF text of 14 characters comes down to its 11 digits, which the test
    // of the person type relies on.
    r.remove(u'.').remove(u'-').remove(u'/').remove(u'_');
    return r.trimmed();
}

bool marcado(const QString& Texto)
{
    return Texto == u"S"_s;
}

QVariant nulo()
{
    return QVariant();
}

}  // namespace

TRegistroCliente::TRegistroCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaCadClie& Porta,
                                   IPortaRegistroCliente& PortaRegistro, TSQLConnection* Conexao,
                                   TChecagensCamposCliente& Campos, TChecagensFiscaisCliente& Fiscais,
                                   TContatosCliente& Contatos, TContasFiliaisCliente& Contas)
    : visao_(Visao), estado_(Estado), porta_(Porta), portaRegistro_(PortaRegistro), conexao_(Conexao),
      campos_(Campos), fiscais_(Fiscais), contatos_(Contatos), contas_(Contas), consultas_(Conexao)
{
    // Asked once per object. The flag decides both whether the card fields are filled and whether
    // their columns are collected, so the two directions stay in step.
    UsaCartoes = TClienteDao(Conexao).UsaCartoes();
}

const QStringList& TRegistroCliente::ItensRegime()
{
    // The position in this list is the combo's item index, which is translated to and from the
    // stored regime number. Reordering or inserting items would change what existing customers
    // show and what gets saved.
    static const QStringList itens = {u"SIMPLES NACIONAL"_s, u"SIMPLES NACIONAL COM EXCESSO SUBLIMITE DE RECEITA BRUTA"_s,
                                      u"REGIME NORMAL"_s};
    return itens;
}

const QStringList& TRegistroCliente::ItensDetalhe()
{
    // The first item is blank on purpose: index 0 is a real choice meaning no detail, different
    // from -1, where no item is selected.
    static const QStringList itens = {QString(), u"LUCRO REAL"_s, u"LUCRO PRESUMIDO"_s};
    return itens;
}

void TRegistroCliente::mostraLookup(const QString& Campo, const QString& Combo, const QString& Codigo)
{
    // The code field and its combo are set together so that they cannot point at different
    // records. An empty code goes to both as well.
    visao_.DefinirTexto(Campo, Codigo);
    portaRegistro_.DefinirChave(Combo, Codigo);
}

void TRegistroCliente::mostraCidade(const QString& Codigo, const QString& Estado, const QString& Combo)
{
    QString nome;
    // A blank code skips the query. When the city is not found the name is cleared, so the combo
    // receives an empty text instead of keeping the city of the customer shown before.
    if (Codigo.trimmed().isEmpty() || !consultas_.NomeCidade(Codigo.trimmed(), Estado.trimmed(), nome))
        nome.clear();
    visao_.DefinirTexto(Combo, nome.trimmed());
}

void TRegistroCliente::mostraComplemento(const QString& Codigo)
{
    const QHash<QString, QVariant> comp = consultas_.ColunasDoComplemento(Codigo);
    const QString usuario = textoColuna(comp, u"USUARIO"_s);
    const QString liberacao = formataData(comp.value(u"DATA_LIB"_s));
    // The line appears only when both the user and the release date are there. Otherwise the field
    // is emptied, since it may still hold the previous customer's text. A customer without a
    // complement row passes through here too, and its NF-e fields below come out blank.
    if (!comp.isEmpty() && !usuario.isEmpty() && !liberacao.isEmpty())
        visao_.DefinirTexto(u"Usuario"_s, u"Usuário responsável:  "_s + usuario + u" - "_s + liberacao);
    else
        visao_.DefinirTexto(u"Usuario"_s, QString());
    for (const TCampoTexto& c : kColunasNfeRegistro)
        visao_.DefinirTexto(q(c.Campo), textoColuna(comp, q(c.Coluna)));
    // Keeps the postal code as it was read, apart from the field, whose text the user can change
    // afterwards.
    CepNfeMostrado = textoColuna(comp, u"CEPNFE"_s);
    visao_.DefinirTexto(u"edtCepNfe"_s, CepNfeMostrado);
    mostraCidade(textoColuna(comp, u"CODCIDADENFE"_s), textoColuna(comp, u"ESTADONFE"_s), u"cmbMostraCidadeNfe"_s);
}

void TRegistroCliente::mostraContas(const QString& Codigo)
{
    visao_.Mostrar(u"btListarContas"_s, true);
    visao_.Habilitar(u"btListarContas"_s, true);
    QList<QPair<QString, QString>> contas;
    const auto lidas = TCompclienteDao(conexao_).ContasDoCliente(Codigo);
    for (int i = 0; i < lidas->Count(); ++i) {
        const TCompcliente* c = lidas->GetItem(i);
        // An account number of 0 means no account and is passed on as an empty text, not as "0".
        contas.append({c->GetCodempresa().trimmed(), c->GetContaredu() ? QString::number(c->GetContaredu()) : QString()});
    }
    // A customer without an account in the logged branch shows none: the
    // account of the customer shown before must not be saved with this one.
    mostraLookup(u"CtCtBred"_s, u"MostraContaContabil"_s, contas_.PCarregaContas(contas, ValoresLogin().FilialLogada));
}

void TRegistroCliente::mostraBotoes(const QString& Codigo)
{
    const QString& opcao = estado_.Opcao;
    const bool consulta = opcao == u"C"_s || opcao == u"P"_s;
    for (const QString& b : {u"BtAnterior"_s, u"BtProximo"_s, u"BtImprimir"_s})
        visao_.Habilitar(b, consulta);
    visao_.Habilitar(u"btFichaCadastral"_s, !Codigo.isEmpty() && (consulta || opcao == u"A"_s));
    visao_.Habilitar(u"btCopiaDados"_s, !Codigo.isEmpty() && consulta);
    if (consulta) {
        visao_.Habilitar(u"BtOk"_s, false);
        if (visao_.Visivel(u"btReceitas"_s))
            visao_.Habilitar(u"btReceitas"_s, true);
        // The rights are tested after the buttons above are set, so what the test decides about
        // them is not overwritten here.
        porta_.PTestaPermissao();
    } else {
        visao_.Habilitar(u"btReceitas"_s, false);
    }
    visao_.Habilitar(u"btContratoAbastec"_s, true);
    // Reads the e-mail from the screen, not from the row, so this method has to run after
    // PMostraDados has filled that field.
    if (opcao == u"C"_s)
        visao_.DefinirDica(u"PnlEmail"_s, visao_.Texto(u"EMail"_s));
}

void TRegistroCliente::PMostraDados()
{
    // With a code the row is read again; without one, the row already held in lido_ is shown once
    // more. When the code is not found the method leaves before touching lido_ or any field, so
    // the customer on screen stays as it was.
    if (!CodigoMostrar.isEmpty()) {
        // Codes are stored with eight digits, so "123" is looked up as "00000123". The padded form
        // also stays in the member.
        CodigoMostrar = FStrZero(CodigoMostrar, 8);
        QHash<QString, QVariant> linha = TClienteDao(conexao_).ColunasDoCliente(CodigoMostrar);
        if (linha.isEmpty())
            return;
        lido_ = std::move(linha);
    }
    if (lido_.isEmpty())
        return;
    const auto& l = lido_;
    auto texto = [&](const char* Coluna) { return textoColuna(l, q(Coluna)); };
    const QString codigo = texto("CODCLIENTE");

    // Status, code and the two boxes.
    const bool bloqueado = texto("CLIBLOQUEADO") == u"S"_s;
    // Only an explicit "N" counts as deactivated; a null or blank ATIVO shows the customer as
    // active. The box holds the opposite of the column, and PGravaDados turns it round again.
    const bool desativado = texto("ATIVO") == u"N"_s;
    visao_.Mostrar(u"Ativo"_s, bloqueado || desativado);
    if (bloqueado || desativado)
        visao_.DefinirTexto(u"Ativo"_s, bloqueado && desativado ? u"(Bloq./Desat.)"_s
                                        : bloqueado             ? u"(Bloqueado)"_s
                                                                : u"(Desativado)"_s);
    visao_.DefinirTexto(u"CodCliente"_s, codigo);
    visao_.DefinirTexto(u"CliBloqueado"_s, bloqueado ? u"S"_s : u"N"_s);
    visao_.DefinirTexto(u"Desativado"_s, desativado ? u"S"_s : u"N"_s);
    visao_.DefinirCor(u"Desativado"_s, desativado ? QColor(Qt::red) : QColor(Qt::black));

    mostraComplemento(codigo);

    visao_.DefinirTexto(u"Dt_Cadastro"_s, formataData(l.value(u"DT_CADASTRO"_s)));
    visao_.DefinirTexto(u"Dt_ValCad"_s, formataData(l.value(u"DT_VALCAD"_s)));
    const QString nascimento = formataData(l.value(u"DT_NASCIMENTO"_s)).trimmed();
    // A row holding the old "none" date shows an empty field, so the next save writes null in its
    // place.
    visao_.DefinirTexto(u"Dt_Nascimento"_s, nascimento == kNascimentoNenhum ? QString() : nascimento);

    visao_.DefinirTexto(u"Nome"_s, texto("NOME"));
    for (const TCampoTexto& c : kTextos)
        visao_.DefinirTexto(q(c.Campo), texto(c.Coluna));
    for (const TCampoTexto& c : kCeps)
        visao_.DefinirTexto(q(c.Campo), texto(c.Coluna));
    CepCobMostrado = texto("CEPCOB");
    CepEntMostrado = texto("CEPENT");
    visao_.DefinirTexto(u"LimiteCredito"_s, formataValor(l.value(u"LIMITECREDITO"_s), 2));
    visao_.DefinirTexto(u"PrazoProtesto"_s, formataValor(l.value(u"PRAZOPROTESTO"_s), 0));
    if (UtilizaNFeNFSe)
        visao_.DefinirTexto(u"CodPais"_s, texto("CODPAIS"));
    visao_.DefinirTexto(u"Fone"_s, FFormataTelefone(texto("FONE")));
    visao_.DefinirTexto(u"Fax"_s, FFormataTelefone(texto("FAX")));
    // No operator (or 0) shows none, so that the operator of the customer
    // shown before is not saved with this one.
    const QString opCel = texto("CODOPCEL").trimmed();
    // Padding makes the different spellings of zero equal: "0" and "00" both become "000" and
    // count as no operator, while "21" is shown as "021".
    const bool temOperadora = !opCel.isEmpty() && FStrZero(opCel, 3) != u"000"_s;
    mostraLookup(u"CodOpCel"_s, u"MostraOpCel"_s, temOperadora ? FStrZero(opCel, 3) : QString());

    // Person type and document: only a document longer than 11 digits of a
    // row that is not "F" shows as a company.
    const QString documento = semLiterais(texto("CGCCPF"));
    const bool juridica = texto("PESSOA_FJ") != u"F"_s && documento.size() > 11;
    visao_.DefinirTexto(u"CodTipoPes"_s, juridica ? u"J"_s : u"F"_s);
    visao_.DefinirTexto(u"MostraTipoPes"_s, juridica ? u"JURÍDICA"_s : u"FÍSICA"_s);
    // The mask comes before the text because the 14 digits of a company would not fit the 11
    // places of the CPF mask.
    porta_.DefinirMascaraDocumento(juridica);
    visao_.DefinirTexto(u"CGCCPF"_s, documento);
    // The birth date is marked as required only for a natural person, and only when the parameter
    // is exactly 1. For a company the parameter is not even consulted.
    const bool nascimentoObrigatorio =
        !juridica && TParametrosBO::getInstancia(conexao_)
                             ->RetornaCamposObrigatorios(u"CLIENTE"_s, u"DATANASCIMENTO"_s)
                             ->GetObrigatorio() == 1;
    portaRegistro_.DefinirNegrito(u"lbDt_Nascimento"_s, nascimentoObrigatorio);

    // Each combo takes its key from the code field on the screen, so this loop must come after the
    // one over kTextos that fills those fields.
    for (const auto& [campo, combo] : {std::pair{"CodClasCli", "MostraStatus"}, {"CodSegmento", "MostraSegmento"},
                                       {"CodTranspt", "MostraTransportadora"}, {"CodVendend1", "MostraVendedor"},
                                       {"CodVendend2Landix", "MostraVendedorLandix"}, {"CodPrazo", "MostraPrazo"},
                                       {"CodTVenda", "MostraTVenda"}, {"CodRota", "MostraRota"}})
        portaRegistro_.DefinirChave(q(combo), visao_.Texto(q(campo)).trimmed());

    visao_.DefinirTexto(u"EMail"_s, texto("EMAIL"));
    visao_.DefinirTexto(u"HomePage"_s, texto("HOMEPAGE"));

    // The supplier is shown with its name.
    const QString fornecedor = texto("CODFORNEC");
    visao_.DefinirTexto(u"CodFornec"_s, fornecedor);
    QString cgcFornecedor, nomeFornecedor;
    if (fornecedor.trimmed().isEmpty() || !consultas_.Fornecedor(fornecedor, cgcFornecedor, nomeFornecedor))
        nomeFornecedor.clear();
    visao_.DefinirTexto(u"MostraFornecedor"_s, nomeFornecedor);
    visao_.DefinirTexto(u"CarenciaDebitoPDV"_s, formataValor(l.value(u"CARENCIADEBITOPDV"_s), 0));

    for (const TCampoTexto& c : kValores)
        visao_.DefinirTexto(q(c.Campo), formataValor(l.value(q(c.Coluna)), 2));
    if (const QString tipo = texto("TIPOCLIENTE").trimmed(); !tipo.isEmpty()) {
        // The number is rewritten without leading zeros, "01" becoming "1". The change handler is
        // then called by hand, after the field is set, because it works from the field's new
        // content. With no type the description is cleared directly instead.
        visao_.DefinirTexto(u"TipoCliente"_s, QString::number(tipo.toInt()));
        campos_.TipoClienteChange();
    } else {
        visao_.DefinirTexto(u"TipoCliente"_s, QString());
        visao_.DefinirTexto(u"MostraTipoCliente"_s, QString());
    }
    for (const TCampoTexto& c : kMarcas)
        visao_.DefinirTexto(q(c.Campo), texto(c.Coluna) == u"S"_s ? u"S"_s : u"N"_s);
    visao_.DefinirTexto(u"ContribuinteICMS"_s, l.value(u"CONTRIBUINTEICMS"_s).toInt() == 1 ? u"S"_s : u"N"_s);
    // These values have no field that holds them, so they wait in members until PGravaDados writes
    // them. They are replaced each time a customer is shown; otherwise the previous customer's
    // lists and DIGITAL columns would be saved with this one.
    PrazoPgtoLiberado = texto("PRAZOPGTOLIBERADO");
    FormaPgtoLiberado = texto("FORMAPGTOLIBERADO");
    GruposProduto = texto("GRUPOSPRODUTO");
    Digital1 = l.value(u"DIGITAL1"_s);
    Digital2 = l.value(u"DIGITAL2"_s);
    Digital3 = l.value(u"DIGITAL3"_s);

    mostraContas(codigo);

    // Tax profile, regime and its detail; 99 is "nothing chosen".
    QString caracteristica;
    // The codes are compared as numbers, so a table code "01" matches a stored 1. A stored code
    // absent from the table leaves the description empty, the same as nothing chosen.
    if (const QVariant v = l.value(u"CARACTERISTICA_TRIBUTARIA"_s);
        !v.isNull() && v.toInt() != TChecagensFiscaisCliente::kNadaEscolhido)
        for (const TCodigoDescricao& c : consultas_.CaracteristicasTributarias())
            if (c.Codigo.trimmed().toInt() == v.toInt())
                caracteristica = c.Descricao.trimmed();
    visao_.DefinirTexto(u"cmbCaracTrib"_s, caracteristica);
    const auto regime = [&](const char* Coluna, const QString& Combo, const QStringList& Itens) {
        const QVariant v = l.value(q(Coluna));
        // A null column goes in as -1. An index beyond the list is also brought back to -1,
        // because Itens.at accepts valid positions only; -1 then selects no item and shows an
        // empty text.
        int indice = TChecagensFiscaisCliente::IndiceRegime(v.isNull() ? -1 : v.toInt());
        if (indice >= Itens.size())
            indice = -1;
        portaRegistro_.DefinirIndiceItem(Combo, indice);
        visao_.DefinirTexto(Combo, indice < 0 ? QString() : Itens.at(indice));
    };
    regime("REGIMETRIBUTARIO", u"cmbRegime"_s, ItensRegime());
    regime("DETALHE_REGIME", u"cmbDetalhe"_s, ItensDetalhe());

    // Contacts.
    contatos_.SetUsaNFe(UtilizaNFeNFSe);
    // The contacts need the NF-e flag and the mode before they are shown, so both are set ahead of
    // the call below.
    contatos_.SetOpcao(estado_.Opcao);
    contatos_.PMostraDadosContatos(codigo);

    if (UsaCartoes)
        for (const TCartao& c : kCartoes) {
            const QString n = q(c.Numero);
            visao_.DefinirTexto(q(c.Cartao), textoColuna(l, u"CARTAO"_s + n));
            visao_.DefinirTexto(q(c.Bandeira), textoColuna(l, u"BANDEIRA"_s + n));
            visao_.DefinirTexto(q(c.Vencimento), textoColuna(l, u"VENCIMENTO"_s + n));
            visao_.DefinirTexto(q(c.Limite), formataValor(l.value(u"LIMITE"_s + n), 2));
        }

    // The default pre-sale operation, for the state it is delivered to.
    visao_.DefinirTexto(u"edtTPOPadraoPrevenda"_s, QString());
    // The loop over kTextos had already put the raw code in this field; it was cleared just above
    // so that only the fiscal check fills it. The state is the first one not blank among delivery,
    // main and billing address: with ESTADOENT blank and ESTADO "SP", the operations of SP are
    // loaded.
    if (visao_.Visivel(u"grpTPOPadraoPrevenda"_s) && l.contains(u"TPOPADRAOPREVENDA"_s)) {
        QString estado;
        for (const char* c : {"ESTADOENT", "ESTADO", "ESTADOCOB"})
            if (estado.isEmpty())
                estado = texto(c).trimmed();
        fiscais_.PCarregaTPOPrevenda(estado, texto("TPOPADRAOPREVENDA").trimmed(), true);
    }

    // The city names of every address.
    for (const auto& [cidade, estado, combo] :
         {std::tuple{"CODCIDADEPR", "ESTADOPR", "MostraCidadePR"}, {"CODCIDADEPROP", "ESTADOPROP", "MostraCidadeProp"},
          {"CODCIDADE", "ESTADO", "MostraCidade"}, {"CODCIDADECOB", "ESTADOCOB", "MostraCidadeCob"},
          {"CODCIDADEENT", "ESTADOENT", "MostraCidadeEnt"}})
        mostraCidade(texto(cidade), texto(estado), q(combo));

    mostraBotoes(codigo);
}

// Only fills the two maps and neither validates nor writes to the database. It takes the fields as
// they stand, so the checks have to run before it.
void TRegistroCliente::PGravaDados(TDadosCadClie& Dados) const
{
    auto& c = Dados.Cliente;
    auto campo = [&](const char* Campo) { return visao_.Texto(q(Campo)); };
    const bool inclusao = estado_.Opcao == u"I"_s;

    // The key: the save numbers a new customer before it writes.
    c[u"CODCLIENTE"_s] = campo("CodCliente").trimmed().isEmpty() ? QString() : FStrZero(campo("CodCliente").trimmed(), 8);
    c[u"NOME"_s] = campo("Nome").toUpper();
    for (const TCampoTexto& t : kTextos)
        c[q(t.Coluna)] = campo(t.Campo);
    for (const TCampoTexto& t : kCeps)
        c[q(t.Coluna)] = semLiterais(campo(t.Campo));
    c[u"HOMEPAGE"_s] = campo("HomePage").toLower();
    c[u"PESSOA_FJ"_s] = campo("CodTipoPes").trimmed();
    // A blank document sets no CGCCPF entry at all, so the save does not receive an empty text for
    // it from here.
    if (const QString documento = campo("CGCCPF"); !documento.trimmed().isEmpty())
        c[u"CGCCPF"_s] = semLiterais(documento);
    // No type is saved as a null integer, since toInt would turn the blank text into 0, a value
    // PMostraDados would show as a type.
    if (const QString tipo = campo("TipoCliente").trimmed(); tipo.isEmpty())
        c[u"TIPOCLIENTE"_s] = QVariant(QMetaType::fromType<int>());
    else
        c[u"TIPOCLIENTE"_s] = tipo.toInt();
    c[u"DT_CADASTRO"_s] = dataDigitada(campo("Dt_Cadastro"));
    c[u"DT_VALCAD"_s] = dataDigitada(campo("Dt_ValCad"));
    c[u"DT_NASCIMENTO"_s] = dataDigitada(campo("Dt_Nascimento"));
    // The phones were formatted for display by FFormataTelefone, so the formatting is taken off
    // again before saving.
    c[u"FONE"_s] = FSomenteDigitos(campo("Fone").trimmed());
    c[u"FAX"_s] = FSomenteDigitos(campo("Fax").trimmed());
    // An empty operator is saved as null, not as an empty text, in line with PMostraDados, which
    // shows an empty field when there is none.
    if (const QString opCel = campo("CodOpCel").trimmed(); opCel.isEmpty())
        c[u"CODOPCEL"_s] = nulo();
    else
        c[u"CODOPCEL"_s] = opCel;
    c[u"EMAIL"_s] = campo("EMail").trimmed();
    c[u"LIMITECREDITO"_s] = valorDigitado(campo("LimiteCredito"));
    c[u"PRAZOPROTESTO"_s] = valorDigitado(campo("PrazoProtesto"));
    for (const TCampoTexto& t : kValores)
        c[q(t.Coluna)] = valorDigitado(campo(t.Campo));
    // The column takes whole numbers, so decimals are cut and not rounded: "7,9" is saved as 7.
    // Text that is not a number gives 0.
    c[u"CARENCIADEBITOPDV"_s] = static_cast<int>(std::trunc(valorDigitado(campo("CarenciaDebitoPDV"))));

    for (const TCampoTexto& t : kMarcas)
        c[q(t.Coluna)] = marcado(campo(t.Campo)) ? u"S"_s : u"N"_s;
    c[u"ATIVO"_s] = marcado(campo("Desativado")) ? u"N"_s : u"S"_s;
    c[u"CONTRIBUINTEICMS"_s] = marcado(campo("ContribuinteICMS")) ? 1 : 0;

    // The country is collected under the same flag that showed it; without the flag the field was
    // never filled from this row, and saving it could store a stale value. The supplier likewise
    // enters the map only while its field is visible.
    if (UtilizaNFeNFSe)
        c[u"CODPAIS"_s] = campo("CodPais");
    if (visao_.Visivel(u"CodFornec"_s))
        c[u"CODFORNEC"_s] = campo("CodFornec");

    // Tax profile by its description; 99 when none is chosen.
    int caracteristica = TChecagensFiscaisCliente::kNadaEscolhido;
    // The combo gives only its text, so the code is found again by comparing trimmed descriptions.
    // A text that matches no row leaves 99, as does an empty one.
    if (const QString descricao = campo("cmbCaracTrib").trimmed(); !descricao.isEmpty())
        for (const TCodigoDescricao& t : consultas_.CaracteristicasTributarias())
            if (t.Descricao.trimmed() == descricao)
                caracteristica = t.Codigo.trimmed().toInt();
    c[u"CARACTERISTICA_TRIBUTARIA"_s] = caracteristica;
    const auto regime = [&](const char* Coluna, const QString& Combo) {
        const QVariant lido = lido_.value(q(Coluna));
        const int gravado = lido.isNull() ? -1 : lido.toInt();
        // In an inclusion lido_ may still hold the customer shown before, so its regime must not
        // be passed on as the stored one; -1 stands for none. In an alteration ValorRegimeGravar
        // gets the value read along with the selected item.
        const int guardado = estado_.Opcao == u"I"_s ? -1 : gravado;
        c[q(Coluna)] = TChecagensFiscaisCliente::ValorRegimeGravar(portaRegistro_.IndiceItem(Combo), guardado);
    };
    regime("REGIMETRIBUTARIO", u"cmbRegime"_s);
    regime("DETALHE_REGIME", u"cmbDetalhe"_s);

    c[u"PRAZOPGTOLIBERADO"_s] = PrazoPgtoLiberado;
    c[u"FORMAPGTOLIBERADO"_s] = FormaPgtoLiberado;
    c[u"GRUPOSPRODUTO"_s] = GruposProduto;
    c[u"DIGITAL1"_s] = Digital1;
    c[u"DIGITAL2"_s] = Digital2;
    c[u"DIGITAL3"_s] = Digital3;

    if (UsaCartoes)
        for (const TCartao& t : kCartoes) {
            const QString n = q(t.Numero);
            c[u"CARTAO"_s + n] = campo(t.Cartao);
            c[u"BANDEIRA"_s + n] = campo(t.Bandeira);
            c[u"VENCIMENTO"_s + n] = campo(t.Vencimento);
            c[u"LIMITE"_s + n] = valorDigitado(campo(t.Limite));
        }

    // An alteration leaves these columns out of the map, so the nulls set here cannot wipe what an
    // existing customer has in them.
    if (inclusao)
        for (const char* coluna : kSoInclusao)
            c[q(coluna)] = nulo();
    // For a new customer these are null and not copied, because lido_ may belong to another
    // customer. In an alteration leaving them out of lido_ would save them as null.
    for (const char* coluna : kPreservados)
        c[q(coluna)] = inclusao ? nulo() : lido_.value(q(coluna));

    auto& comp = Dados.Compclie;
    // Takes the key collected above, so it has to follow that step. For a new customer without a
    // code it is still empty here, and the number given on saving must reach both maps.
    comp[u"CODCLIENTE"_s] = c.value(u"CODCLIENTE"_s);
    for (const TCampoTexto& t : kColunasNfeRegistro)
        comp[q(t.Coluna)] = campo(t.Campo);
    comp[u"CEPNFE"_s] = semLiterais(campo("edtCepNfe"));
}

bool TRegistroCliente::FValidaTipoCliente()
{
    return campos_.FValidaTipoCliente();
}

bool TRegistroCliente::FValidaEmail()
{
    return campos_.FValidaEmailCliente();
}

bool TRegistroCliente::FExisteFichaCadastral(const QString& CGCCPF, const QString& CodCliente)
{
    return consultas_.FichasCadastrais(CGCCPF, CodCliente) > 0;
}
